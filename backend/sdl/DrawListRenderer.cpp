/*
 * Turns a draw list into SDL geometry calls, fitted into the output by a Letterbox worked out
 * afresh for each frame. Render clears the output, converts the vertex positions into a shared
 * scratch array, then walks the commands in order; each sets its clip and submits its indices. The
 * clip last given to SDL is remembered, so equal clips in a row cost one call. Colours and texture
 * coordinates are read in place from the list, which must therefore stay unchanged during Render.
 */
#include "backend/sdl/DrawListRenderer.h"

#include <climits>
#include <cstddef>
#include "backend/sdl/SdlLibraries.h"

namespace tavrin {
namespace {
static_assert(sizeof(Color32) == sizeof(SDL_Color) && offsetof(Color32, r) == offsetof(SDL_Color, r) &&
                  offsetof(Color32, a) == offsetof(SDL_Color, a),
              "vertex colours are handed to SDL as they are");

// Rounds to the nearest step: 0.5 gives 127.5 + 0.5 = 128, and 1 gives 255.5, which the cast cuts
// to 255.
Uint8 Byte(float v) { return static_cast<Uint8>(Clamp01(v) * 255.0f + 0.5f); }

void SetDrawColor(SDL_Renderer* renderer, Color c, float shade) {
    SDL_SetRenderDrawColor(renderer, Byte(c.r * shade), Byte(c.g * shade), Byte(c.b * shade), Byte(c.a));
}

SDL_Rect ToSdl(const PixelRect& r) { return {r.x, r.y, r.width, r.height}; }
}  // namespace

DrawListRenderer::DrawListRenderer(SDL_Renderer* renderer) : _renderer(renderer), _textures(renderer) {
    SDL_RendererInfo info;
    // A renderer that cannot be queried counts as accelerated, so its commands are submitted
    // whole.
    _software = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

void DrawListRenderer::Render(const DrawList& list, Color clear) {
    int width = 0, height = 0;
    if (SDL_GetRendererOutputSize(_renderer, &width, &height) != 0) return;
    Letterbox box = Letterbox::Fit(width, height);
    Clear(box, clear);
    TransformVertices(list, box);
    // Clear has just removed SDL's clip, so the remembered one must go too. The empty rectangle
    // never equals a clip that reaches SetClip, because Draw drops empty clips first.
    _clip = {};
    for (const DrawCommand& command : list.commands) Draw(list, command, box);
    SDL_RenderSetClipRect(_renderer, nullptr);
}

void DrawListRenderer::Clear(const Letterbox& box, Color clear) {
    SDL_RenderSetClipRect(_renderer, nullptr);
    // With blending on, a clear colour with alpha below 1 would let the darker bar shade show
    // through the canvas fill.
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_NONE);
    SetDrawColor(_renderer, clear, BarShade);
    SDL_RenderClear(_renderer);
    SetDrawColor(_renderer, clear, 1.0f);
    SDL_Rect area = ToSdl(box.CanvasArea());
    SDL_RenderFillRect(_renderer, &area);
}

void DrawListRenderer::TransformVertices(const DrawList& list, const Letterbox& box) {
    _xy.resize(list.vertices.size() * 2);
    for (size_t i = 0; i < list.vertices.size(); ++i) {
        Vec2 p = box.CanvasToOutput(list.vertices[i].position);
        _xy[2 * i] = p.x;
        _xy[2 * i + 1] = p.y;
    }
}

// Commands that point outside the list are skipped: SDL would read past the index array otherwise.
void DrawListRenderer::Draw(const DrawList& list, const DrawCommand& command, const Letterbox& box) {
    size_t end = static_cast<size_t>(command.firstIndex) + command.indexCount;
    if (command.indexCount == 0 || end > list.indices.size() || list.vertices.empty()) return;
    // SDL takes both counts as int, so larger ones could not be passed on.
    if (list.vertices.size() > static_cast<size_t>(INT_MAX) || command.indexCount > static_cast<uint32_t>(INT_MAX))
        return;
    PixelRect clip = command.clipped ? box.ClipToOutput(command.clip) : box.CanvasArea();
    if (clip.width <= 0 || clip.height <= 0) return;
    SDL_Texture* texture = _textures.Get(command.texture);
    if (!texture) return;
    SetClip(clip);
    const uint32_t* indices = list.indices.data() + command.firstIndex;
    if (!_software || InsideClip(list, command)) {
        Submit(list, texture, indices, command.indexCount);
        return;
    }
    // SDL's software renderer turns textured quads into scaled blits, and those lose a magnified texture
    // entirely when the clip cuts them; single triangles are rasterised and clip correctly.
    for (uint32_t i = 0; i + 3 <= command.indexCount; i += 3) Submit(list, texture, indices + i, 3);
}

void DrawListRenderer::Submit(const DrawList& list, SDL_Texture* texture, const uint32_t* indices, uint32_t count) {
    const DrawVertex& first = list.vertices.front();
    // Indices count from the list's first vertex, so the whole list is passed for each command.
    // The final 4 is the size of one index in bytes.
    SDL_RenderGeometryRaw(_renderer, texture, _xy.data(), 2 * sizeof(float),
                          reinterpret_cast<const SDL_Color*>(&first.color), sizeof(DrawVertex), &first.uv.x,
                          sizeof(DrawVertex), static_cast<int>(list.vertices.size()), indices, static_cast<int>(count),
                          4);
}

// Needs the positions from TransformVertices and the clip SetClip stored for this same command.
// Points on the edge count as inside, and since the clip is a rectangle, triangles with all
// corners inside lie fully inside.
bool DrawListRenderer::InsideClip(const DrawList& list, const DrawCommand& command) const {
    const float left = static_cast<float>(_clip.x), top = static_cast<float>(_clip.y);
    const float right = left + static_cast<float>(_clip.width), bottom = top + static_cast<float>(_clip.height);
    for (uint32_t i = 0; i < command.indexCount; ++i) {
        size_t v = list.indices[command.firstIndex + i];
        if (v >= list.vertices.size()) return true;  // SDL rejects the whole command anyway
        float x = _xy[2 * v], y = _xy[2 * v + 1];
        if (x < left || x > right || y < top || y > bottom) return false;
    }
    return true;
}

void DrawListRenderer::SetClip(const PixelRect& clip) {
    if (clip == _clip) return;
    _clip = clip;
    SDL_Rect rect = ToSdl(clip);
    SDL_RenderSetClipRect(_renderer, &rect);
}

}  // namespace tavrin
