#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

namespace tavrin {

enum class TextAlignment {
    UpperLeft, UpperCenter, UpperRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    LowerLeft, LowerCenter, LowerRight,
};

enum class TextOverflow {
    Overflow,  // lines past the bottom of the rectangle are still drawn
    Truncate,  // lines that do not fit entirely are hidden
};

// One laid-out character in the label's pivot-local space (y up). A visible character owns four vertices
// (bottom-left, top-left, top-right, bottom-right) from vertexIndex on. Invisible ones (spaces, line
// breaks, hidden lines) still have a box from the descender to the ascender and across their advance,
// so a caret can sit after them.
struct CharacterInfo {
    char32_t character = 0;
    Vec2 bottomLeft;
    Vec2 topRight;
    float xAdvance = 0;  // units
    int vertexIndex = 0;
    int lineNumber = 0;
    bool visible = false;
    Color32 color;
};

struct LineInfo {
    int firstCharacterIndex = 0;
    int lastCharacterIndex = -1;
    float widthUnits = 0;  // without trailing spaces
    float baselineY = 0;
};

struct TextInfo {
    std::vector<CharacterInfo> characterInfo;
    std::vector<LineInfo> lineInfo;
    int characterCount = 0;
    int lineCount = 0;
    float fontSize = 0;  // the size used, after best fit
    Rect bounds;         // union of the visible characters' quads; empty at the origin without any
};

}  // namespace tavrin
