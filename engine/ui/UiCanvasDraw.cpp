// Draw-list half of UiCanvas: turns the laid-out nodes' meshes into screen-space triangles.
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiCanvas.h"

namespace tavrin {
namespace {
struct ColorMultiplier {
    float r = 1, g = 1, b = 1, a = 1;
    bool Identity() const { return r == 1 && g == 1 && b == 1 && a == 1; }
};

uint8_t Scale(uint8_t v, float k) { return static_cast<uint8_t>(std::lround(static_cast<float>(v) * k)); }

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
    for (size_t i = 0; i < _nodes.size(); ++i)
        if (_nodes[i].graphic) Emit(_nodes[i]);
}

void UiCanvas::Emit(const Node& n) {
    Graphic& g = *n.graphic;
    const Color& tint = g.GetTint();
    const ColorMultiplier m{Clamp01(tint.r), Clamp01(tint.g), Clamp01(tint.b),
                            Clamp01(tint.a * g.GetRendererAlpha() * n.alpha)};
    if (m.a <= 0) return;  // fully transparent: nothing to draw, but it still catches the pointer
    const Vec2 pivot = n.object->rect.pivot;
    const UiMesh& mesh = g.MeshFor(PivotLocalRect(n.placement.rect, pivot));
    if (mesh.Empty()) return;
    const Affine2 toScreen = FlipY * PivotLocalToCanvas(n.placement, pivot);
    const Vec2 uvScale = g.UvScale();
    const bool plain = m.Identity();
    const auto base = static_cast<uint32_t>(_drawList.vertices.size());
    for (const DrawVertex& v : mesh.vertices) {
        _drawList.vertices.push_back({toScreen.Apply(v.position), {v.uv.x * uvScale.x, v.uv.y * uvScale.y},
                                      plain ? v.color : Multiply(v.color, m)});
    }
    const auto firstIndex = static_cast<uint32_t>(_drawList.indices.size());
    for (uint32_t index : mesh.indices) _drawList.indices.push_back(base + index);
    AppendCommand(_drawList, g.Texture(), firstIndex, static_cast<uint32_t>(mesh.indices.size()), n.clipped,
                  ToScreen(n.clip));
}

}  // namespace tavrin
