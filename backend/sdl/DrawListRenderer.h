#pragma once
#include <SDL.h>

#include <vector>

#include "backend/sdl/Letterbox.h"
#include "backend/sdl/TextureCache.h"
#include "engine/ui/DrawList.h"

namespace tavrin {

// Draws one frame's draw list into an SDL renderer, letterboxed into the renderer's output. Does not present.
class DrawListRenderer {
public:
    // How much darker than the clear colour the bars beside the canvas are.
    static constexpr float BarShade = 0.6f;

    explicit DrawListRenderer(SDL_Renderer* renderer);
    void Render(const DrawList& list, Color clear);

private:
    void Clear(const Letterbox& box, Color clear);
    void TransformVertices(const DrawList& list, const Letterbox& box);
    void Draw(const DrawList& list, const DrawCommand& command, const Letterbox& box);
    void SetClip(const PixelRect& clip);
    void Submit(const DrawList& list, SDL_Texture* texture, const uint32_t* indices, uint32_t count);
    bool InsideClip(const DrawList& list, const DrawCommand& command) const;

    SDL_Renderer* _renderer;
    TextureCache _textures;
    std::vector<float> _xy;  // output positions, reused frame to frame
    PixelRect _clip;
    bool _software = false;
};

}  // namespace tavrin
