/*
 * Recolours a label's mesh vertices from a gradient, working in LateUpdate. Notices only set a
 * flag; each frame the flag and the values kept by Record are compared with the present state, and
 * a mismatch leads to one Recolor followed by a new Record. OnEnable sets the flag, so a label is
 * coloured afresh after each enabling, and OnDisable drops the registrations made there.
 */
#include "game/ui/TextGradient.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/GlyphAtlas.h"
#include "engine/ui/Text.h"

namespace tavrin {
namespace {
constexpr float BoundsEpsilonSquared = 1e-10f;

Vec2 SizeOf(const Rect& r) { return {r.width, r.height}; }

float SquaredDistance(Vec2 a, Vec2 b) {
    const Vec2 d = a - b;
    return d.x * d.x + d.y * d.y;
}
}  // namespace

// 32-bit FNV-1a over the bytes, so both a changed letter and a changed order alter the result. A
// missing label is recorded as 0 too, the same as empty text.
int32_t TextGradient::TextHash(std::string_view text) {
    if (text.empty()) return 0;
    uint32_t h = 2166136261u;
    for (unsigned char c : text) h = (h ^ c) * 16777619u;
    return static_cast<int32_t>(h);
}

void TextGradient::Awake() {
    _label = Owner().GetComponent<Text>();
    if (!gradient)
        gradient = ColorGradient({{{1, 1, 1, 1}, 0}, {{0, 0, 0, 1}, 1}}, {{1, 0}, {1, 1}});
}

void TextGradient::OnEnable() {
    // Looks again for a label that was not there yet in Awake.
    if (!_label) _label = Owner().GetComponent<Text>();
    _needsUpdate = true;
    Record(_label ? SizeOf(_label->GetTextBounds()) : Vec2{});
    if (_label) {
        _verticesDirty = _label->RegisterDirtyVerticesCallback([this] { _needsUpdate = true; });
        _materialDirty = _label->RegisterDirtyMaterialCallback([this] { _needsUpdate = true; });
    }
    // This event reports every text, so others are filtered out by pointer.
    _textChanged = ScopedConnection<Text*>(Text::OnAnyTextChanged, [this](Text* changed) {
        if (changed == _label) _needsUpdate = true;
    });
}

void TextGradient::OnDisable() {
    if (_label) {
        _label->UnregisterDirtyVerticesCallback(_verticesDirty);
        _label->UnregisterDirtyMaterialCallback(_materialDirty);
    }
    _textChanged.Reset();
}

void TextGradient::Record(Vec2 boundsSize) {
    _lastGradientId = gradient ? gradient->Hash() : 0;
    _lastDirection = gradientDirection;
    _lastTextHash = _label ? TextHash(_label->GetText()) : 0;
    _lastBoundsSize = boundsSize;
    _lastAtlasGeneration = GlyphAtlas::Instance().Generation();
}

// Reading the bounds may lay the label out again and raise its dirty notice, so the flag is read after it.
// A glyph atlas that started over rebuilds the mesh without a notice and drops the colours, hence the
// generation check.
bool TextGradient::UpToDate(Vec2 boundsSize) const {
    if (_needsUpdate || !gradient || _lastAtlasGeneration != GlyphAtlas::Instance().Generation()) return false;
    if (gradient->Hash() != _lastGradientId || gradientDirection != _lastDirection) return false;
    if (TextHash(_label ? _label->GetText() : std::string_view{}) != _lastTextHash) return false;
    return SquaredDistance(boundsSize, _lastBoundsSize) < BoundsEpsilonSquared;
}

void TextGradient::LateUpdate() {
    const Vec2 boundsSize = _label ? SizeOf(_label->GetTextBounds()) : Vec2{};
    if (UpToDate(boundsSize)) return;
    Recolor();
    _needsUpdate = false;  // drops the notices raised by the re-colour's own rebuild
    // Measured again because Recolor rebuilds the mesh, and the stored size must match what the
    // next frame will read.
    Record(_label ? SizeOf(_label->GetTextBounds()) : Vec2{});
}

// With bounds from x = 10 to 30, a horizontal gradient gives a vertex at x = 15 the value 5 / 20 =
// 0.25.
float TextGradient::GradientT(Vec2 position, const Rect& bounds) const {
    const bool horizontal = gradientDirection == GradientDirection::Horizontal;
    const float min = horizontal ? bounds.x : bounds.y;
    const float max = horizontal ? bounds.XMax() : bounds.YMax();
    // Bounds without extent would divide by zero; they take the gradient's start.
    if (max == min) return 0;
    return Clamp01(((horizontal ? position.x : position.y) - min) / (max - min));
}

void TextGradient::Recolor() {
    if (!_label || !gradient) return;
    // Rebuilt first so that character info and vertices describe the current text.
    _label->ForceMeshUpdate();
    const TextInfo& info = _label->GetTextInfo();
    if (info.characterCount == 0) return;
    const std::span<const DrawVertex> vertices = _label->MeshVertices();
    _colors.resize(vertices.size());
    // Starts from the present colours, so vertices outside visible characters keep theirs.
    for (size_t i = 0; i < vertices.size(); ++i) _colors[i] = vertices[i].color;
    for (const CharacterInfo& c : info.characterInfo) {
        if (!c.visible) continue;
        const size_t first = static_cast<size_t>(c.vertexIndex);
        for (size_t v = first; v < first + 4 && v < vertices.size(); ++v)
            _colors[v] = Color32::From(gradient->Evaluate(GradientT(vertices[v].position, info.bounds)));
    }
    _label->SetVertexColors(_colors);
}

}  // namespace tavrin
