#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "tools/content-check/Finding.h"
#include "tools/content-check/LinkLexicon.h"

namespace tavrin::content {

// A lexicon we keep ourselves: one expression of two words a line, written open ("cale ferată"), hyphenated
// ("bun-simț") or closed with "+" where the words meet ("bună+voință"); "#" comments. Lines that are not two
// words of letters are reported against the lexicon's own file.
std::vector<Finding> AddExpressions(const std::string& file, std::string_view text, LinkLexicon& lexicon);

// Links a lexicon lacks but an editor accepted: "FIRST SECOND: reason" a line, "#" comments. Each is added to
// the lexicon; one the lexicon already knows, a repeat or one without a reason is a finding.
class VettedLinks {
public:
    std::vector<Finding> Load(const std::string& file, std::string_view text, LinkLexicon& lexicon);
    bool Contains(std::string_view first, std::string_view second) const { return _links.Knows(first, second); }
    size_t Size() const { return _links.Size(); }

private:
    LinkLexicon _links;
};

// The level form of a lexicon word: the keyboard letters and the Romanian letters in upper case. Empty when
// the word holds anything else; `problem` then names it.
std::string ToLevelCase(std::string_view word, std::string& problem);

}  // namespace tavrin::content
