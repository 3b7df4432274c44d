#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace tavrin {

inline constexpr size_t MaxPlayerNameUtf16Units = 20;

// The longest prefix of whole characters that fits the UTF-16 budget: a character outside the basic plane
// takes two units and is never split.
std::string CutToUtf16Units(std::string_view utf8, size_t maxUnits);
// None, empty, or only Unicode white space.
bool IsBlankName(std::string_view utf8);

}  // namespace tavrin
