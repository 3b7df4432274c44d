/*
 * Loads sprites by path and keeps them in a cache until it is cleared. Where the image's size can
 * be read on its own, the sprite gets a deferred texture with a callback that decodes the pixels
 * later; otherwise the whole image is decoded at once. Each sprite notes the texture registry's
 * epoch, and a cached one from another epoch is loaded again into the same object.
 */
#include "engine/ui/Sprite.h"

#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/ui/ImageDecoder.h"

namespace tavrin {
namespace {
struct CacheEntry {
    std::unique_ptr<Sprite> sprite;  // stays at one address so images may keep pointing at it
    bool found = false;
};

std::unordered_map<std::string, CacheEntry>& Cache() {
    static std::unordered_map<std::string, CacheEntry> cache;
    return cache;
}

void WarnUndecodable(std::string_view path) { Log::Warning("Sprite could not be decoded: " + std::string(path)); }

bool DecodeNow(std::string_view path, const std::filesystem::path& file, Sprite& out) {
    auto image = ImageDecoder::Decode(file);
    // MakeSprite casts the size to size_t, where a negative number would turn into a huge one.
    if (!image || image->width <= 0 || image->height <= 0) {
        WarnUndecodable(path);
        return false;
    }
    out = MakeSprite(image->width, image->height, std::move(image->rgba));
    return true;
}

// The size comes from the file's header; the pixels are decoded when the texture is first fetched, which a
// headless run without a screenshot never does. Pixels damaged past the header warn then.
Sprite MakeDeferredSprite(std::string_view path, const std::filesystem::path& file, ImageSize size) {
    // Captures copies, because the callback can run after the characters behind path are gone.
    auto decode = [name = std::string(path), file](TextureData& data) {
        auto image = ImageDecoder::Decode(file);
        // The texture was created with the header's size, so pixels of any other size are refused.
        if (!image || image->width != data.width || image->height != data.height) {
            WarnUndecodable(name);
            return false;
        }
        data.rgba = std::move(image->rgba);
        data.rgba.resize(static_cast<size_t>(data.width) * static_cast<size_t>(data.height) * 4, 0);
        return true;
    };
    Sprite s;
    s.texture = TextureRegistry::CreateDeferred(size.width, size.height, std::move(decode));
    s.width = size.width;
    s.height = size.height;
    s.registryEpoch = TextureRegistry::Epoch();
    return s;
}

bool Decode(std::string_view path, Sprite& out) {
    const auto file = Resources::Locate(path, ".png");
    if (!file) {
        Log::Warning("Sprite not found: " + std::string(path));
        return false;
    }
    if (auto size = ImageDecoder::ReadSize(*file)) {
        out = MakeDeferredSprite(path, *file, *size);
        return true;
    }
    return DecodeNow(path, *file, out);
}
}  // namespace

Sprite MakeSprite(int width, int height, std::vector<uint8_t> rgba) {
    rgba.resize(static_cast<size_t>(width) * static_cast<size_t>(height) * 4, 0);
    Sprite s;
    s.texture = TextureRegistry::CreateFrom(width, height, std::move(rgba));
    s.width = width;
    s.height = height;
    s.registryEpoch = TextureRegistry::Epoch();
    return s;
}

const Sprite* LoadSprite(std::string_view path) {
    auto [it, inserted] = Cache().try_emplace(std::string(path));
    CacheEntry& entry = it->second;
    if (inserted) {
        entry.sprite = std::make_unique<Sprite>();
        // A failure is cached too: the same path then gives null without another search or warning
        // until the cache is cleared.
        entry.found = Decode(path, *entry.sprite);
    } else if (entry.found && entry.sprite->registryEpoch != TextureRegistry::Epoch()) {
        entry.found = Decode(path, *entry.sprite);  // the registry was reset under us
    }
    return entry.found ? entry.sprite.get() : nullptr;
}

// A sprite that loaded can still fail once its deferred pixels are decoded, so a non-null pointer
// alone does not mean it can be drawn.
bool SpriteDrawable(const Sprite* sprite) { return sprite && !TextureRegistry::PixelsFailed(sprite->texture); }

// Destroys the sprites, so pointers obtained from LoadSprite must not be used afterwards.
void ClearSpriteCache() { Cache().clear(); }

}  // namespace tavrin
