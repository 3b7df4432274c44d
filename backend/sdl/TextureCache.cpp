/*
 * Uploads registry textures to the renderer on demand, with one entry per texture id. Get returns
 * the cached texture while the registry's data is unchanged; otherwise Refresh copies the pixels,
 * after Recreate has made a new texture if the size differs or none exists.
 */
#include "backend/sdl/TextureCache.h"
#include "backend/sdl/SdlLibraries.h"

namespace tavrin {
namespace {
bool PixelsFit(const TextureData& data) {
    if (data.width <= 0 || data.height <= 0) return false;
    // Four bytes per pixel, so 2 x 3 needs 24; the casts keep large sizes from overflowing int.
    return data.rgba.size() >= static_cast<size_t>(data.width) * static_cast<size_t>(data.height) * 4;
}
}  // namespace

TextureCache::~TextureCache() {
    for (auto& entry : _entries) {
        if (entry.texture) SDL_DestroyTexture(entry.texture);
    }
}

SDL_Texture* TextureCache::Get(TextureId id) {
    const TextureData* data = TextureRegistry::Get(id);
    if (!data) return nullptr;
    // Ids index the vector directly: id 5 on an empty cache grows it to 6 entries.
    if (id >= _entries.size()) _entries.resize(static_cast<size_t>(id) + 1);
    Entry& entry = _entries[id];
    if (entry.source != data || entry.version != data->version) {
        if (!Refresh(entry, *data)) return nullptr;
    }
    return entry.texture;
}

bool TextureCache::Refresh(Entry& entry, const TextureData& data) {
    // Cleared first, so that after a failure below the next Get sees a mismatch and tries again
    // instead of returning a stale texture.
    entry.source = nullptr;
    if (!PixelsFit(data)) return false;
    if (entry.width != data.width || entry.height != data.height || !entry.texture) {
        if (!Recreate(entry, data.width, data.height)) return false;
    }
    if (SDL_UpdateTexture(entry.texture, nullptr, data.rgba.data(), data.width * 4) != 0) return false;
    entry.source = &data;
    entry.version = data.version;
    return true;
}

// Straight alpha: the engine fills textures with unpremultiplied RGBA, so plain blending is right.
bool TextureCache::Recreate(Entry& entry, int width, int height) {
    if (entry.texture) SDL_DestroyTexture(entry.texture);
    entry.texture = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height);
    entry.width = entry.texture ? width : 0;
    entry.height = entry.texture ? height : 0;
    if (!entry.texture) return false;
    SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(entry.texture, SDL_ScaleModeLinear);
    return true;
}

}  // namespace tavrin
