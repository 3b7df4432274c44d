/*
 * Prints totals for a set of chains and then a table with one row per band of consecutive levels.
 * Bands counts the chain lengths and, when sense counts are given, gathers the commonness of every
 * answer; PrintBand turns each band into a row under the header. The input needs a non-null chains
 * pointer and a positive levelsPerBand, which is used as a divisor.
 */
#include "tools/content-check/LevelStats.h"

#include <algorithm>
#include <cstdio>
#include <ostream>
#include <unordered_set>

namespace tavrin::content {
namespace {

// first and last are level positions counted from 1. levelsByLength is indexed by the number of
// words, and commonness has one entry per answer, repeats included.
struct Band {
    size_t first = 0, last = 0;
    std::vector<int> levelsByLength;
    std::vector<int> commonness;
};

std::string Cell(const char* format, double value) {
    char text[32];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

int CountOf(const StatsInput& input, const std::string& word) {
    auto it = input.senseCounts->find(word);
    return it == input.senseCounts->end() ? 0 : it->second;
}

std::vector<Band> Bands(const StatsInput& input) {
    const auto& chains = *input.chains;
    std::vector<Band> bands;
    for (size_t i = 0; i < chains.size(); ++i) {
        // With 50 levels per band, i = 0 opens the band 1-50 and i = 50 the next; the last band
        // may be shorter.
        if (i % size_t(input.levelsPerBand) == 0)
            bands.push_back({i + 1, i + 1, std::vector<int>(size_t(input.maxChainWords + 2), 0), {}});
        Band& band = bands.back();
        band.last = i + 1;
        // With a maximum of 10 there are 12 slots: 0 to 10 for exact lengths and 11 for anything
        // longer. The table does not print slot 11, but it keeps the index in range.
        size_t length = std::min(chains[i].words.size(), size_t(input.maxChainWords + 1));
        ++band.levelsByLength[length];
        if (!input.senseCounts) continue;
        // Starts at 1 because the opening word is not an answer.
        for (size_t w = 1; w < chains[i].words.size(); ++w) band.commonness.push_back(CountOf(input, chains[i].words[w]));
    }
    return bands;
}

void PrintTotals(const StatsInput& input, std::ostream& out) {
    size_t links = 0;
    std::unordered_set<std::string> words, distinctLinks;
    for (const Chain& chain : *input.chains) {
        for (size_t i = 0; i < chain.words.size(); ++i) {
            words.insert(chain.words[i]);
            if (i > 0) ++links, distinctLinks.insert(chain.words[i - 1] + " " + chain.words[i]);
        }
    }
    out << "levels: " << input.chains->size() << "\nlinks: " << links << " (" << distinctLinks.size()
        << " distinct)\ndistinct words: " << words.size() << "\nlast-word rival warnings: "
        << input.lastWordRivalWarnings << "\n";
}

void PrintBand(const StatsInput& input, Band& band, std::ostream& out) {
    std::string label = std::to_string(band.first) + "-" + std::to_string(band.last);
    // Pads to the ten columns of the header, so "1-50" gets six spaces; a label of ten or more
    // characters still gets one.
    out << label << std::string(10 - std::min<size_t>(label.size(), 9), ' ');
    for (int n = input.minChainWords; n <= input.maxChainWords; ++n) out << Cell("%4.0f", band.levelsByLength[size_t(n)]);
    // A band of one-word chains has no answers, and the mean would divide by zero.
    if (input.senseCounts && !band.commonness.empty()) {
        double sum = 0;
        for (int c : band.commonness) sum += c;
        // This reorders commonness, so the band cannot be const. With an even count the upper
        // middle value is taken: of 1, 2, 5, 9 the median printed is 5.
        std::nth_element(band.commonness.begin(), band.commonness.begin() + band.commonness.size() / 2, band.commonness.end());
        out << Cell("%10.1f", sum / double(band.commonness.size()))
            << Cell("%8.0f", band.commonness[band.commonness.size() / 2]);
    }
    out << "\n";
}

}  // namespace

void PrintLevelStats(const StatsInput& input, std::ostream& out) {
    PrintTotals(input, out);
    out << "levels per chain length, in bands of " << input.levelsPerBand << " levels"
        << (input.senseCounts ? "; answer commonness (WordNet sense counts): mean, median" : "") << "\nlevels    ";
    for (int n = input.minChainWords; n <= input.maxChainWords; ++n) out << Cell("%4.0f", n);
    out << (input.senseCounts ? "      mean  median" : "") << "\n";
    for (Band& band : Bands(input)) PrintBand(input, band, out);
}

}  // namespace tavrin::content
