#pragma once
#include <string_view>

namespace tavrin::content {

// True when the first two letters fold to the same letter (EEL, ĂA): play takes the second key press for
// the given first letter again, so such a word cannot be typed.
bool StartsWithFoldedTwin(std::u16string_view word);

}  // namespace tavrin::content
