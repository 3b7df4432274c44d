#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/ui/DrawList.h"

namespace tavrin {

// A picture in a registered texture. uvRect is normalised with (0, 0) at the texture's top-left.
struct Sprite {
    TextureId texture = 0;
    int width = 0;   // pixels
    int height = 0;  // pixels
    Rect uvRect{0, 0, 1, 1};
    uint32_t registryEpoch = 0;  // a texture registry reset drops the texture

    float Aspect() const { return height > 0 ? static_cast<float>(width) / static_cast<float>(height) : 1.0f; }
};

// Reads assets/<path>.png once and caches it by path. A missing or unreadable file logs a warning once and
// gives none. Where the decoder reads sizes from headers, pixels are decoded when first drawn; a file damaged
// past its header then logs its warning and draws as no sprite would (see SpriteDrawable).
const Sprite* LoadSprite(std::string_view path);
// False for none and for a sprite whose pixels could not be decoded; decodes pending pixels first.
bool SpriteDrawable(const Sprite* sprite);
// A sprite over pixels made in code (tests, generated art); the caller owns the result.
Sprite MakeSprite(int width, int height, std::vector<uint8_t> rgba);
void ClearSpriteCache();

}  // namespace tavrin
