#pragma once
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/TextLayout.h"

namespace tavrin {

// A UTF-8 label drawn with FreeType glyphs. Layout runs lazily: when the canvas draws it, or when code asks
// for the laid-out characters, and only after something changed. Characters, bounds and vertices are in
// the label's pivot-local space (y up).
class Text : public Graphic {
public:
    // Raised by every label whose text changes, with the label.
    static inline Event<Text*> OnAnyTextChanged;

    const std::string& GetText() const { return _text; }
    // The same text again costs a comparison and raises nothing.
    void SetText(std::string_view text);

    Font* GetFont() const { return _settings.font ? _settings.font : Font::Default(); }
    void SetFont(Font* font);
    float FontSize() const { return _settings.fontSize; }
    void SetFontSize(float size);
    TextAlignment Alignment() const { return _settings.alignment; }
    void SetAlignment(TextAlignment alignment);
    bool Wrap() const { return _settings.wrap; }
    void SetWrap(bool wrap);
    TextOverflow Overflow() const { return _settings.overflow; }
    void SetOverflow(TextOverflow overflow);
    void SetLineSpacing(float multiple);
    // The largest whole size in [minSize, maxSize] that fits the rectangle (minSize when none does).
    void SetBestFit(bool enabled, float minSize, float maxSize);
    bool RichText() const { return _richText; }
    void SetRichText(bool enabled);

    // Up to date with the current text, settings and rectangle.
    const TextInfo& GetTextInfo();
    // Lays out again now, whether or not anything changed.
    void ForceMeshUpdate();
    Rect GetTextBounds() { return GetTextInfo().bounds; }
    // Vertices of the current mesh; a character's four start at its vertexIndex.
    std::span<const DrawVertex> MeshVertices() { return MutableMesh().vertices; }
    // Replaces vertex colours in vertex order (extra entries are ignored) until the next layout.
    void SetVertexColors(std::span<const Color32> colors);

    TextureId Texture() const override;
    Vec2 UvScale() const override;

protected:
    void PopulateMesh(UiMesh& mesh, const Rect& localRect) override;
    bool MeshOutdated() const override;

private:
    void Changed();

    std::string _text;
    TextSettings _settings;
    bool _richText = true;
    uint32_t _atlasGeneration = 0;
    std::vector<StyledChar> _chars;
    std::vector<Color32> _colorStack;
    TextLayouter _layouter;
    TextInfo _info;
};

}  // namespace tavrin
