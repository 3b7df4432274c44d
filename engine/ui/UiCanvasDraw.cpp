// Draw-list half of UiCanvas: turns the laid-out nodes' meshes into screen-space triangles.

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiCanvas.h"

namespace tavrin {
namespace {
// Colour factors in 16.16 fixed point: one multiply and shift per channel instead of a float round.
struct ColorMultiplier {
    uint32_t r = 65536, g = 65536, b = 65536, a = 65536;
    static uint32_t Fixed(float k) { return static_cast<uint32_t>(Clamp01(k) * 65536.0f + 0.5f); }
    bool Identity() const { return r == 65536 && g == 65536 && b == 65536 && a == 65536; }
};

uint8_t Scale(uint8_t v, uint32_t k) { return static_cast<uint8_t>((v * k + 32768u) >> 16); }

Color32 Multiply(Color32 c, const ColorMultiplier& m) {
    return {Scale(c.r, m.r), Scale(c.g, m.g), Scale(c.b, m.b), Scale(c.a, m.a)};
}

// Canvas (y up) to screen (top-left origin, y down).
constexpr Affine2 FlipY{1, 0, 0, -1, 0, CanvasHeightUnits};

Rect ToScreen(const Rect& r) { return {r.x, CanvasHeightUnits - r.YMax(), r.width, r.height}; }

void AppendCommand(DrawList& list, TextureId texture, uint32_t firstIndex, uint32_t count, bool clipped,
                   const Rect& clip) {
    if (!list.commands.empty()) {
        DrawCommand& last = list.commands.back();
        if (last.texture == texture && last.clipped == clipped && (!clipped || last.clip == clip)) {
            last.indexCount += count;  // same state: one draw call
            return;
        }
    }
    list.commands.push_back({texture, firstIndex, count, clipped, clipped ? clip : Rect{}});
}
}  // namespace

void UiCanvas::BuildDrawList() {
    Layout();
    _drawList.Clear();
    _emitting = true;
    // Meshes first: laying out a label can grow the glyph atlas, which changes every label's uv scale, so
    // no vertex may be emitted before the atlas has its size for this frame.
    for (size_t i = 0; i < _nodes.size(); ++i)
        if (const Node& n = _nodes[i]; n.graphic) n.graphic->MeshFor(PivotLocalRect(n.placement.rect, n.object->rect.pivot));
    for (size_t i = 0; i < _nodes.size(); ++i)
        if (_nodes[i].graphic) Emit(_nodes[i]);
    _emitting = false;
}

void UiCanvas::Emit(const Node& n) {
    Graphic& g = *n.graphic;
    const Color& tint = g.GetTint();
    const ColorMultiplier m{ColorMultiplier::Fixed(tint.r), ColorMultiplier::Fixed(tint.g),
                            ColorMultiplier::Fixed(tint.b), ColorMultiplier::Fixed(tint.a * g.GetRendererAlpha() * n.alpha)};
    if (m.a == 0) return;  // fully transparent: nothing to draw, but it still catches the pointer
    const Vec2 pivot = n.object->rect.pivot;
    const UiMesh& mesh = g.MeshFor(PivotLocalRect(n.placement.rect, pivot));
    if (mesh.Empty()) return;
    const Affine2 toScreen = FlipY * PivotLocalToCanvas(n.placement, pivot);
    const Vec2 uvScale = g.UvScale();
    const bool plain = m.Identity();
    const size_t base = _drawList.vertices.size();
    _drawList.vertices.resize(base + mesh.vertices.size());
    DrawVertex* out = _drawList.vertices.data() + base;
    for (const DrawVertex& v : mesh.vertices) {
        *out++ = {toScreen.Apply(v.position), {v.uv.x * uvScale.x, v.uv.y * uvScale.y},
                  plain ? v.color : Multiply(v.color, m)};
    }
    const size_t firstIndex = _drawList.indices.size();
    _drawList.indices.resize(firstIndex + mesh.indices.size());
    uint32_t* indices = _drawList.indices.data() + firstIndex;
    for (uint32_t index : mesh.indices) *indices++ = static_cast<uint32_t>(base) + index;
    AppendCommand(_drawList, g.Texture(), static_cast<uint32_t>(firstIndex), static_cast<uint32_t>(mesh.indices.size()), n.clipped,
                  ToScreen(n.clip));
}

}  // namespace tavrin
