/*
 * Converts between caret gaps and positions in a laid-out label. Both directions ask the label for
 * its TextInfo, which brings the layout up to date, and then rebuild pen positions from a line's
 * aligned start and the characters' advances. The alignment share used here has to agree with the
 * layouter's own alignment, or the caret drifts away from the glyphs.
 */
#include "engine/ui/TextCaret.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/Text.h"

namespace tavrin {
namespace {
// 0 left, 0.5 centre, 1 right; the same split the layouter uses.
float HorizontalShare(TextAlignment a) {
    switch (a) {
        case TextAlignment::UpperLeft: case TextAlignment::MiddleLeft: case TextAlignment::LowerLeft: return 0;
        case TextAlignment::UpperRight: case TextAlignment::MiddleRight: case TextAlignment::LowerRight: return 1;
        default: return 0.5f;
    }
}

// Places one imaginary line. With ascender 0.8, descender -0.2, size 20 and a rectangle from y 0
// to 40, the block is 20 high, its middle-aligned top is 30 and the baseline is 14.
float EmptyBaseline(TextAlignment a, const Rect& r, const Font& font, float size) {
    const float block = (font.Ascender() - font.Descender()) * size;
    float top = r.y + (r.height + block) * 0.5f;
    switch (a) {
        case TextAlignment::UpperLeft: case TextAlignment::UpperCenter: case TextAlignment::UpperRight:
            top = r.YMax();
            break;
        case TextAlignment::LowerLeft: case TextAlignment::LowerCenter: case TextAlignment::LowerRight:
            top = r.y + block;
            break;
        default: break;
    }
    return top - font.Ascender() * size;
}

// A gap after a line's last character belongs to the next line. For "ab\n" the lines are 0..2 and
// an empty 3..2, so index 3 matches neither test and falls through to the last line.
int LineOf(const TextInfo& info, int index) {
    for (int l = 0; l < info.lineCount; ++l)
        if (index <= info.lineInfo[static_cast<size_t>(l)].lastCharacterIndex) return l;
    return info.lineCount - 1;
}

// Pen x before a character: the line's aligned start plus the advances before it on that line.
float GapX(const TextInfo& info, const LineInfo& line, const Rect& r, float share, int index) {
    // widthUnits leaves out trailing spaces while the loop adds their advances, so a caret behind
    // them stands beyond the aligned text.
    float x = r.x + (r.width - line.widthUnits) * share;
    for (int i = line.firstCharacterIndex; i < index; ++i) x += info.characterInfo[static_cast<size_t>(i)].xAdvance;
    return x;
}
}  // namespace

Rect CaretRectAt(Text& label, int index, float widthUnits) {
    const TextInfo& info = label.GetTextInfo();
    const Rect r = label.CurrentLocalRect();
    const Font& font = *label.GetFont();
    // Best fit may have chosen another size than FontSize(), and the caret has to match the size
    // that was laid out.
    const float size = info.fontSize > 0 ? info.fontSize : label.FontSize();
    const float share = HorizontalShare(label.Alignment());
    float x = r.x + r.width * share;
    float baseline = EmptyBaseline(label.Alignment(), r, font, size);
    if (info.lineCount > 0) {
        // characterCount itself is a valid index: the gap after the last character.
        const int clamped = std::clamp(index, 0, info.characterCount);
        const LineInfo& line = info.lineInfo[static_cast<size_t>(LineOf(info, clamped))];
        x = GapX(info, line, r, share, clamped);
        baseline = line.baselineY;
    }
    const float bottom = baseline + font.Descender() * size;
    return {x - widthUnits * 0.5f, bottom, widthUnits, (font.Ascender() - font.Descender()) * size};
}

int CaretIndexAt(Text& label, float localX) {
    const TextInfo& info = label.GetTextInfo();
    if (info.lineCount == 0) return 0;
    const LineInfo& line = info.lineInfo[0];
    float x = GapX(info, line, label.CurrentLocalRect(), HorizontalShare(label.Alignment()), line.firstCharacterIndex);
    int best = line.firstCharacterIndex;
    float bestDistance = std::fabs(localX - x);
    for (int i = line.firstCharacterIndex; i <= line.lastCharacterIndex; ++i) {
        x += info.characterInfo[static_cast<size_t>(i)].xAdvance;
        // The strict comparison keeps the earlier gap on a tie. With gaps at 0, 10 and 20, x 14
        // gives gap 1, and x 5 stays at gap 0.
        if (std::fabs(localX - x) < bestDistance) best = i + 1, bestDistance = std::fabs(localX - x);
    }
    return best;
}

}  // namespace tavrin
