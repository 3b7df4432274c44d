#pragma once
#include <cstdint>

namespace tavrin {

class Text;

// Writes a balance as a plain decimal integer; with plusWhenEmpty, 0 or less shows "+" (tap to get more).
void ShowBalance(Text* label, int32_t balance, bool plusWhenEmpty);

}  // namespace tavrin
