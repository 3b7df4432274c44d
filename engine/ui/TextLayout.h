#pragma once
#include <vector>

#include "engine/ui/Font.h"
#include "engine/ui/RichText.h"
#include "engine/ui/TextInfo.h"
#include "engine/ui/UiMesh.h"

namespace tavrin {

struct TextSettings {
    Font* font = nullptr;
    float fontSize = 48;
    TextAlignment alignment = TextAlignment::MiddleCenter;
    bool wrap = false;
    TextOverflow overflow = TextOverflow::Overflow;
    float lineSpacing = 1;  // multiple of the font's line height
    bool bestFit = false;
    float minSize = 10, maxSize = 72;
    Color32 color;
};

// Breaks styled characters into lines, aligns them in a rectangle and appends one quad per visible glyph
// to a mesh (uvs in atlas pixels). Keeps its scratch memory between runs.
class TextLayouter {
public:
    void Run(const std::vector<StyledChar>& chars, const TextSettings& settings, const Rect& rect, TextInfo& info,
             UiMesh& mesh);

private:
    struct LineRange {
        int first, last;
        float widthEm;
    };
    void Measure(const std::vector<StyledChar>& chars, Font& font);
    void BreakLines(const std::vector<StyledChar>& chars, float maxWidthEm);
    float BlockHeightEm(const Font& font, float lineSpacing) const;
    float FitSize(const std::vector<StyledChar>& chars, const TextSettings& s, const Rect& rect);
    void Place(const std::vector<StyledChar>& chars, const TextSettings& s, float size, const Rect& rect,
               TextInfo& info, UiMesh& mesh);
    void PlaceLine(const std::vector<StyledChar>& chars, const TextSettings& s, float size, const LineRange& line,
                   Vec2 start, bool hidden, TextInfo& info, UiMesh& mesh);

    std::vector<uint32_t> _glyphs;
    std::vector<float> _advanceEm;
    std::vector<LineRange> _lines;
};

}  // namespace tavrin
