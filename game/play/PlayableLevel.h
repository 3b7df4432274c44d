#pragma once
#include <cstddef>
#include <span>
#include <string>

namespace tavrin {

// Why a level's words cannot be played on a screen with `rowCount` rows, or empty when they can. Level
// lines keep empty entries between commas, so a damaged line must be caught before a row reads a letter.
std::string FindLevelProblem(std::span<const std::u16string> words, size_t rowCount);

}  // namespace tavrin
