#pragma once
#include <iosfwd>
#include <string>

#include "tools/content-check/LinkLexicon.h"

namespace tavrin::content {

// "BOOK + (n): CASE, SHOP, ..." and "+ BOOK (n): ..." for a chain writer looking for a next or previous word.
void PrintPartners(const LinkLexicon& lexicon, const std::string& word, std::ostream& out);

}  // namespace tavrin::content
