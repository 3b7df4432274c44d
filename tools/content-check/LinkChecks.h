#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "tools/content-check/Finding.h"
#include "tools/content-check/LinkLexicon.h"
#include "tools/content-check/LinkLists.h"
#include "tools/content-check/WordDictionary.h"

namespace tavrin::content {

// One level of a file: its line number and its words.
struct Chain {
    int line = 0;
    std::vector<std::string> words;
};
std::vector<Chain> ReadChains(std::string_view text);

// What the link checks look words up in. The lexicon already holds the vetted links.
struct LinkSources {
    const LinkLexicon* lexicon = nullptr;
    const VettedLinks* vetted = nullptr;
    const AllowList* unfit = nullptr;
    std::string vettedFile;
    double maxVettedShare = 1.0;  // of the file's distinct links that may be known only as vetted links
};

struct LinkReport {
    std::vector<Finding> findings;
    std::vector<Finding> warnings;  // last-word rivals no level of the file answers
};

// Unknown links, rivals of middle and last words, links used more than twice, three neighbouring words two
// levels share, words unfit for the game and words whose first two letters fold alike.
LinkReport CheckLinks(const std::string& file, std::string_view text, const LinkSources& sources);

}  // namespace tavrin::content
