#pragma once
#include <cstddef>
#include <span>
#include <string>
#include <vector>

namespace tavrin {

// Why a level's words cannot be played on a screen with `rowCount` rows, or empty when they can. Level
// lines keep empty entries between commas, so a damaged line must be caught before a row reads a letter.
std::string FindLevelProblem(std::span<const std::u16string> words, size_t rowCount);

// The same question for the level line's bytes: decoding would replace damaged text with letters no key
// types, so a line that is not valid UTF-8 is refused as it stands.
std::string FindEncodingProblem(const std::vector<std::string>& words);

}  // namespace tavrin
