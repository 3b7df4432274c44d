#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "tools/content-check/Finding.h"
#include "tools/content-check/WordDictionary.h"

namespace tavrin::content {

// What the play screen can show: row objects, letters per row, and the shortest chain worth a level.
struct LevelRules {
    int playRows = 10;
    int maxWordLength = 15;
    int minChainWords = 4;
};

// Optional word lookup: words are looked up only when they pass every other check.
struct WordSource {
    WordDictionary* dictionary = nullptr;
    const AllowList* allowed = nullptr;
};

// Every finding of a level file: format, lengths, letters, chain sizes, repeated chains and, with a
// dictionary, unknown words. Line numbers count every line of the file, empty ones included.
std::vector<Finding> CheckLevelText(const std::string& file, std::string_view text, WordSource words = {},
                                    const LevelRules& rules = {});

}  // namespace tavrin::content
