/*
 * Turns styled characters into positioned lines, character records and glyph quads. Run measures
 * advances in em, settles the size, breaks lines for that size and then places them. Because the
 * measurements do not depend on size, best fit can try several sizes without asking the font
 * again. _glyphs and _advanceEm run parallel to the characters, and _lines holds the latest break,
 * so the steps have to run in this order.
 */
#include "engine/ui/TextLayout.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace tavrin {
namespace {
constexpr int MaxRasterPixels = 200;  // bigger text scales its bitmaps up rather than filling the atlas
// Slack for rounding, so that text exactly as wide or as high as its rectangle still counts as
// fitting.
constexpr float FitEpsilon = 1e-4f;

bool IsBreakingSpace(char32_t c) { return c == ' ' || c == '\t'; }
// 0xA0, the no-break space, is trimmed at line ends and draws no quad like other whitespace, but
// offers no place to break.
bool IsWhitespace(char32_t c) { return IsBreakingSpace(c) || c == '\n' || c == '\r' || c == 0xA0; }

int RasterSize(float size) { return std::clamp(static_cast<int>(std::lround(size)), 1, MaxRasterPixels); }

float HorizontalStart(TextAlignment a, const Rect& r, float width) {
    switch (a) {
        case TextAlignment::UpperLeft: case TextAlignment::MiddleLeft: case TextAlignment::LowerLeft: return r.x;
        case TextAlignment::UpperRight: case TextAlignment::MiddleRight: case TextAlignment::LowerRight:
            return r.XMax() - width;
        default: return r.x + (r.width - width) * 0.5f;
    }
}

float BlockTop(TextAlignment a, const Rect& r, float blockHeight) {
    switch (a) {
        case TextAlignment::UpperLeft: case TextAlignment::UpperCenter: case TextAlignment::UpperRight: return r.YMax();
        case TextAlignment::LowerLeft: case TextAlignment::LowerCenter: case TextAlignment::LowerRight:
            return r.y + blockHeight;
        default: return r.y + (r.height + blockHeight) * 0.5f;
    }
}

Rect Union(const Rect& a, const Rect& b) {
    const float x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    return {x0, y0, std::max(a.XMax(), b.XMax()) - x0, std::max(a.YMax(), b.YMax()) - y0};
}
}  // namespace

void TextLayouter::Measure(const std::vector<StyledChar>& chars, Font& font) {
    const size_t n = chars.size();
    _glyphs.resize(n);
    _advanceEm.resize(n);
    for (size_t i = 0; i < n; ++i) {
        const char32_t c = chars[i].codepoint;
        const bool lineControl = c == '\n' || c == '\r';
        _glyphs[i] = lineControl ? 0 : font.GlyphIndex(c == '\t' ? U' ' : c);
        _advanceEm[i] = lineControl ? 0 : font.Advance(_glyphs[i]);  // glyph 0 draws the missing-glyph box
    }
    // Kerning is folded into the left character's advance, so later steps can sum advances without
    // looking at pairs. It needs a second pass because the right-hand glyph must be known.
    for (size_t i = 0; i + 1 < n; ++i) _advanceEm[i] += font.Kerning(_glyphs[i], _glyphs[i + 1]);
}

// Greedy breaking over the measured advances. With "ab cd", 1 em per character and a limit of 4, d
// would reach 5, so the line ends at the space (range 0..2, trimmed width 2) and c moves down to
// start the range 3..4.
void TextLayouter::BreakLines(const std::vector<StyledChar>& chars, float maxWidthEm) {
    _lines.clear();
    const int n = static_cast<int>(chars.size());
    int start = 0, lastSpace = -1;
    float x = 0;
    // The range keeps its trailing whitespace, so those characters still get records, while the
    // width used for alignment leaves it out.
    auto finish = [&](int last) {
        float width = 0;
        int end = last;
        while (end >= start && IsWhitespace(chars[static_cast<size_t>(end)].codepoint)) --end;
        for (int j = start; j <= end; ++j) width += _advanceEm[static_cast<size_t>(j)];
        _lines.push_back({start, last, width});
    };
    for (int i = 0; i < n; ++i) {
        const char32_t c = chars[static_cast<size_t>(i)].codepoint;
        if (c == '\n') {
            finish(i);
            start = i + 1;
            x = 0;
            lastSpace = -1;
            continue;
        }
        const float advance = _advanceEm[static_cast<size_t>(i)];
        // The test i > start leaves at least one character on a line, even in a rectangle narrower
        // than a glyph. Spaces do not trigger a break and may hang past the edge.
        if (i > start && !IsBreakingSpace(c) && x + advance > maxWidthEm + FitEpsilon) {
            const int last = lastSpace >= start ? lastSpace : i - 1;
            finish(last);
            start = last + 1;
            x = 0;
            // Characters between the break and i have already been walked, so their advances are
            // counted again for the new line.
            for (int j = start; j < i; ++j) x += _advanceEm[static_cast<size_t>(j)];
            lastSpace = -1;
        }
        if (IsBreakingSpace(c)) lastSpace = i;
        x += advance;
    }
    // A final line break opens an empty line: "a\n" yields the ranges 0..1 and 2..1. That gives a
    // caret after the break a line to stand on.
    if (start < n || (n > 0 && chars.back().codepoint == '\n')) finish(n - 1);
}

float TextLayouter::BlockHeightEm(const Font& font, float lineSpacing) const {
    if (_lines.empty()) return 0;
    // From the first line's ascender to the last line's descender. With ascender 0.8, descender
    // -0.2, line height 1.2 and spacing 1, three lines take 1 + 2 * 1.2 = 3.4 em.
    return font.Ascender() - font.Descender() +
           static_cast<float>(_lines.size() - 1) * font.LineHeight() * lineSpacing;
}

float TextLayouter::FitSize(const std::vector<StyledChar>& chars, const TextSettings& s, const Rect& rect) {
    const auto fits = [&](int size) {
        const float sz = static_cast<float>(size);
        // Advances are in em, so the rectangle's width is divided by the size under test. This
        // overwrites _lines, and the last size tested need not be the one returned, which is why
        // Run breaks the lines again.
        BreakLines(chars, s.wrap ? rect.width / sz : std::numeric_limits<float>::infinity());
        float widest = 0;
        for (const LineRange& l : _lines) widest = std::max(widest, l.widthEm);
        return BlockHeightEm(*s.font, s.lineSpacing) * sz <= rect.height + FitEpsilon &&
               widest * sz <= rect.width + FitEpsilon;
    };
    // Rounds inwards to whole sizes: 10.5 to 20.7 searches 11 to 20. When no whole size lies
    // between them, hi is raised to lo.
    int lo = std::max(1, static_cast<int>(std::ceil(s.minSize)));
    int hi = std::max(lo, static_cast<int>(std::floor(s.maxSize)));
    if (!fits(lo)) return static_cast<float>(lo);
    while (lo < hi) {  // largest size that fits
        // Rounds the middle up. With lo 10 and hi 11 a middle rounded down would be 10, and lo =
        // mid would then loop forever.
        const int mid = lo + (hi - lo + 1) / 2;
        if (fits(mid)) lo = mid;
        else hi = mid - 1;
    }
    return static_cast<float>(lo);
}

void TextLayouter::Run(const std::vector<StyledChar>& chars, const TextSettings& s, const Rect& rect,
                       TextInfo& info, UiMesh& mesh) {
    // Old results are cleared before the early returns, so a label without font or text reports no
    // lines. The mesh is not cleared here; quads are appended to what it holds.
    info.characterInfo.clear();
    info.lineInfo.clear();
    info.characterCount = info.lineCount = 0;
    info.bounds = {};
    info.fontSize = s.fontSize;
    if (!s.font || chars.empty()) return;
    Measure(chars, *s.font);
    const float size = s.bestFit ? FitSize(chars, s, rect) : s.fontSize;
    info.fontSize = size;
    // Written as a negation so that NaN is turned away along with zero and negative sizes, before
    // the division by size below.
    if (!(size > 0)) return;
    BreakLines(chars, s.wrap ? rect.width / size : std::numeric_limits<float>::infinity());
    Place(chars, s, size, rect, info, mesh);
}

void TextLayouter::Place(const std::vector<StyledChar>& chars, const TextSettings& s, float size, const Rect& rect,
                         TextInfo& info, UiMesh& mesh) {
    Font& font = *s.font;
    const float lineHeight = font.LineHeight() * s.lineSpacing * size;
    const float top = BlockTop(s.alignment, rect, BlockHeightEm(font, s.lineSpacing) * size);
    bool anyVisible = false;
    for (size_t l = 0; l < _lines.size(); ++l) {
        const LineRange& line = _lines[l];
        const float baseline = top - font.Ascender() * size - static_cast<float>(l) * lineHeight;
        // The first line is drawn even when the rectangle is too short for it. Hidden lines still
        // go through PlaceLine, which gives them boxes but no quads.
        const bool hidden = s.overflow == TextOverflow::Truncate && l > 0 &&
                            baseline + font.Descender() * size < rect.y - FitEpsilon;
        const float x = HorizontalStart(s.alignment, rect, line.widthEm * size);
        // Has to come before PlaceLine, which takes its line number from the size of lineInfo.
        info.lineInfo.push_back({line.first, line.last, line.widthEm * size, baseline});
        PlaceLine(chars, s, size, line, {x, baseline}, hidden, info, mesh);
    }
    for (const CharacterInfo& ci : info.characterInfo) {
        if (!ci.visible) continue;
        const Rect quad{ci.bottomLeft.x, ci.bottomLeft.y, ci.topRight.x - ci.bottomLeft.x, ci.topRight.y - ci.bottomLeft.y};
        // The first quad replaces the empty bounds; a union with them would stretch the result to
        // the origin.
        info.bounds = anyVisible ? Union(info.bounds, quad) : quad;
        anyVisible = true;
    }
    info.characterCount = static_cast<int>(info.characterInfo.size());
    info.lineCount = static_cast<int>(info.lineInfo.size());
}

void TextLayouter::PlaceLine(const std::vector<StyledChar>& chars, const TextSettings& s, float size,
                             const LineRange& line, Vec2 pen, bool hidden, TextInfo& info, UiMesh& mesh) {
    Font& font = *s.font;
    const int pixels = RasterSize(size);
    // Scales bitmap pixels to label units. Size 300 is rasterised at 200 pixels and drawn with k =
    // 1.5; size 20.4 uses 20 pixels and k = 1.02.
    const float k = size / static_cast<float>(pixels);
    const int lineNumber = static_cast<int>(info.lineInfo.size()) - 1;
    for (int i = line.first; i <= line.last; ++i) {
        const auto idx = static_cast<size_t>(i);
        const StyledChar& sc = chars[idx];
        CharacterInfo ci;
        ci.character = sc.codepoint;
        ci.xAdvance = _advanceEm[idx] * size;
        ci.lineNumber = lineNumber;
        // For a character without a quad this is merely where the next quad will start, so check
        // visible before using it.
        ci.vertexIndex = static_cast<int>(mesh.vertices.size());
        ci.color = sc.hasColor ? sc.color : s.color;
        // A colour of the character's own still fades with the label: alpha 128 under a label
        // alpha of 128 gives 128 * 128 / 255 = 64.
        if (sc.hasColor) ci.color.a = static_cast<uint8_t>(ci.color.a * s.color.a / 255);
        const GlyphRaster* g = hidden || IsWhitespace(sc.codepoint) ? nullptr : font.Raster(_glyphs[idx], pixels);
        if (g) {
            // bearingY is the bitmap's top above the baseline. A glyph 15 high with bearingY 12
            // starts 3 pixels below the pen.
            ci.bottomLeft = {pen.x + static_cast<float>(g->bearingX) * k, pen.y + static_cast<float>(g->bearingY - g->height) * k};
            ci.topRight = {ci.bottomLeft.x + static_cast<float>(g->width) * k, ci.bottomLeft.y + static_cast<float>(g->height) * k};
            ci.visible = true;
            // Starts at the bitmap's lower edge with a negative height, because atlas rows run
            // downwards while local y runs up.
            const Rect uv{static_cast<float>(g->atlasX), static_cast<float>(g->atlasY + g->height),
                          static_cast<float>(g->width), static_cast<float>(-g->height)};
            mesh.AddQuad({ci.bottomLeft.x, ci.bottomLeft.y, ci.topRight.x - ci.bottomLeft.x, ci.topRight.y - ci.bottomLeft.y},
                         uv, ci.color);
        } else {
            ci.bottomLeft = {pen.x, pen.y + font.Descender() * size};
            ci.topRight = {pen.x + ci.xAdvance, pen.y + font.Ascender() * size};
        }
        info.characterInfo.push_back(ci);
        pen.x += ci.xAdvance;
    }
}

}  // namespace tavrin
