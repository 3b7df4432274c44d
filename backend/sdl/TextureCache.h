#pragma once
#include <SDL.h>

#include <vector>

#include "engine/ui/DrawList.h"

namespace tavrin {

// The renderer's copies of the registry's textures, refreshed when a texture's version moves on.
class TextureCache {
public:
    explicit TextureCache(SDL_Renderer* renderer) : _renderer(renderer) {}
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // Null for an unknown id or pixels that do not fill the texture's size.
    SDL_Texture* Get(TextureId id);

private:
    struct Entry {
        SDL_Texture* texture = nullptr;
        const TextureData* source = nullptr;
        uint32_t version = 0;
        int width = 0;
        int height = 0;
    };

    bool Refresh(Entry& entry, const TextureData& data);
    bool Recreate(Entry& entry, int width, int height);

    SDL_Renderer* _renderer;
    std::vector<Entry> _entries;
};

}  // namespace tavrin
