/*
 * Holds a label's text and style and turns them into a mesh when one is asked for. Setters store
 * their value and mark the vertices dirty, without laying anything out. PopulateMesh then parses
 * the text into styled characters and passes them to the layouter, which fills the mesh and _info
 * in one run. Code that reads _info must therefore go through MeshFor first, as GetTextInfo does.
 */
#include "engine/ui/Text.h"

#include <algorithm>

#include "engine/ui/GlyphAtlas.h"

namespace tavrin {

void Text::SetText(std::string_view text) {
    if (_text == text) return;
    _text.assign(text);
    SetVerticesDirty();
    OnAnyTextChanged.Invoke(this);
}

void Text::Changed() { SetVerticesDirty(); }

void Text::SetFont(Font* font) {
    if (_settings.font == font) return;
    _settings.font = font;
    SetMaterialDirty();
    Changed();
}

void Text::SetFontSize(float size) {
    if (_settings.fontSize == size) return;
    _settings.fontSize = size;
    Changed();
}

void Text::SetAlignment(TextAlignment alignment) {
    if (_settings.alignment == alignment) return;
    _settings.alignment = alignment;
    Changed();
}

void Text::SetWrap(bool wrap) {
    if (_settings.wrap == wrap) return;
    _settings.wrap = wrap;
    Changed();
}

void Text::SetOverflow(TextOverflow overflow) {
    if (_settings.overflow == overflow) return;
    _settings.overflow = overflow;
    Changed();
}

void Text::SetLineSpacing(float multiple) {
    if (_settings.lineSpacing == multiple) return;
    _settings.lineSpacing = multiple;
    Changed();
}

// Bounds may come in either order: 40 and 12 are stored as 12 and 40. There is no equality test,
// so each call costs a new layout.
void Text::SetBestFit(bool enabled, float minSize, float maxSize) {
    _settings.bestFit = enabled;
    _settings.minSize = std::min(minSize, maxSize);
    _settings.maxSize = std::max(minSize, maxSize);
    Changed();
}

void Text::SetRichText(bool enabled) {
    if (_richText == enabled) return;
    _richText = enabled;
    Changed();
}

const TextInfo& Text::GetTextInfo() {
    // The returned mesh is not needed here; the call is made because a rebuild also refills _info.
    MeshFor(CurrentLocalRect());
    return _info;
}

void Text::ForceMeshUpdate() {
    MarkMeshDirty();
    MeshFor(CurrentLocalRect());
}

void Text::SetVertexColors(std::span<const Color32> colors) {
    auto& vertices = MutableMesh().vertices;
    const size_t n = std::min(colors.size(), vertices.size());
    for (size_t i = 0; i < n; ++i) vertices[i].color = colors[i];
}

TextureId Text::Texture() const { return GlyphAtlas::Instance().Texture(); }

Vec2 Text::UvScale() const {
    const GlyphAtlas& atlas = GlyphAtlas::Instance();
    // Quads carry uvs in atlas pixels, so row 256 of a 1024 pixel high atlas maps to 0.25. The
    // height is asked for on each call, so a change of height needs no new vertices.
    return {1.0f / static_cast<float>(GlyphAtlas::WidthPixels), 1.0f / static_cast<float>(atlas.Height())};
}

bool Text::MeshOutdated() const { return _atlasGeneration != GlyphAtlas::Instance().Generation(); }

void Text::PopulateMesh(UiMesh& mesh, const Rect& localRect) {
    // Taken before layout: if the atlas starts over midway, the next draw sees a newer generation.
    _atlasGeneration = GlyphAtlas::Instance().Generation();
    ParseRichText(_text, _richText, _chars, _colorStack);
    // Works on a copy, so the resolved default font is not written back and a null font in
    // _settings goes on meaning the default.
    TextSettings settings = _settings;
    settings.font = GetFont();
    settings.color = Color32::From(GetColor());
    _layouter.Run(_chars, settings, localRect, _info, mesh);
}

}  // namespace tavrin
