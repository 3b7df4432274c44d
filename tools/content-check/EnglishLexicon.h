#pragma once
#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_map>

#include "tools/content-check/LinkLexicon.h"

namespace tavrin::content {

// Two-word lemmas of WordNet's index files ("shop_window", "well-known"); false when no index file was found.
bool LoadWordNetLinks(const std::filesystem::path& wordnetFolder, LinkLexicon& lexicon);
// The same from the text of one index file.
void AddWordNetLinks(std::string_view indexText, LinkLexicon& lexicon);

// Closed compounds of a Hunspell word list: every lower-case stem that splits into two stems of the list
// ("bookshop" gives BOOK SHOP). Parts shorter than three letters are skipped ("he"+"at" is no compound),
// apart from the particles UP, IN, ON and BY at the front.
void AddClosedCompounds(std::string_view dicText, LinkLexicon& lexicon);

// How often WordNet's tagged texts use each word: the sense counts of cntlist.rev summed per lemma.
std::unordered_map<std::string, int> ParseSenseCounts(std::string_view cntlistText);

}  // namespace tavrin::content
