#pragma once
#include <filesystem>
#include <iosfwd>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "tools/content-check/LinkChecks.h"

namespace tavrin::content {

// Where the link checks find their lexicons.
struct LexiconFolders {
    std::filesystem::path lists;       // <lang>-expressions.txt, <lang>-vetted.txt, <lang>-unfit.txt
    std::filesystem::path wordnet;     // index.noun ... and cntlist.rev
    std::filesystem::path dictionary;  // en_US.dic for the closed compounds
};

// Everything one language's link checks look up, with the findings of our own list files.
struct LanguageLexicon {
    LinkLexicon links;
    VettedLinks vetted;
    AllowList unfit;
    std::unordered_map<std::string, int> senseCounts;
    std::vector<Finding> listFindings;
    std::string vettedFile;
    double maxVettedShare = 1.0;

    LinkSources Sources() const { return {&links, &vetted, &unfit, vettedFile, maxVettedShare}; }
};

// English: WordNet's two-word lemmas and the closed compounds of the en_US word list; Romanian: our own
// expressions file. None, with the reason on err, when a required source is missing.
std::unique_ptr<LanguageLexicon> LoadLanguageLexicon(const std::string& lang, const LexiconFolders& folders,
                                                     std::ostream& err);

}  // namespace tavrin::content
