#pragma once
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace tavrin {

// One character to lay out, with the colour of the innermost open colour tag (none: the label's colour).
struct StyledChar {
    char32_t codepoint = 0;
    bool hasColor = false;
    Color32 color;
};

// Turns UTF-8 text into characters. With rich text on, <color=#RRGGBB> and <color=#RRGGBBAA> open a colour
// and </color> closes the innermost one; tags nest. Any other tag, or a malformed one, is shown as text.
// Both vectors are cleared and refilled, keeping their memory.
void ParseRichText(std::string_view text, bool richText, std::vector<StyledChar>& out,
                   std::vector<Color32>& colorStack);

// "#RRGGBB" or "#RRGGBBAA".
std::optional<Color32> ParseHexColor(std::string_view hex);

}  // namespace tavrin
