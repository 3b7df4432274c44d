#pragma once
#include <iosfwd>
#include <string>
#include <unordered_map>
#include <vector>

#include "tools/content-check/LinkChecks.h"

namespace tavrin::content {

struct StatsInput {
    const std::vector<Chain>* chains = nullptr;
    size_t lastWordRivalWarnings = 0;
    // Sense counts per word; none for a language WordNet does not cover.
    const std::unordered_map<std::string, int>* senseCounts = nullptr;
    int minChainWords = 4;
    int maxChainWords = 10;
    int levelsPerBand = 50;
};

// Levels, links, distinct words, last-word rival warnings, and per band of levels the chain lengths and
// (with sense counts) the mean and median commonness of the answers.
void PrintLevelStats(const StatsInput& input, std::ostream& out);

}  // namespace tavrin::content
