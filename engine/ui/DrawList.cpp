#include "engine/ui/DrawList.h"

#include <memory>

namespace tavrin {
namespace {
std::vector<std::unique_ptr<TextureData>>& Textures() {
    static std::vector<std::unique_ptr<TextureData>> textures = [] {
        std::vector<std::unique_ptr<TextureData>> list;
        auto white = std::make_unique<TextureData>();
        white->width = white->height = 1;
        white->rgba = {255, 255, 255, 255};
        white->version = 1;
        list.push_back(std::move(white));
        return list;
    }();
    return textures;
}
}  // namespace

TextureId TextureRegistry::Create(int width, int height) {
    return CreateFrom(width, height, std::vector<uint8_t>(static_cast<size_t>(width) * height * 4, 0));
}

TextureId TextureRegistry::CreateFrom(int width, int height, std::vector<uint8_t> rgba) {
    auto t = std::make_unique<TextureData>();
    t->width = width;
    t->height = height;
    t->rgba = std::move(rgba);
    t->version = 1;
    Textures().push_back(std::move(t));
    return static_cast<TextureId>(Textures().size() - 1);
}

TextureId TextureRegistry::CreateDeferred(int width, int height, std::function<bool(TextureData&)> makePixels) {
    const TextureId id = CreateFrom(width, height, {});
    Textures()[id]->pendingPixels = std::move(makePixels);
    return id;
}

TextureData* TextureRegistry::Get(TextureId id) {
    auto& list = Textures();
    if (id >= list.size()) return nullptr;
    TextureData* t = list[id].get();
    if (t->pendingPixels) {
        auto make = std::move(t->pendingPixels);
        t->pendingPixels = nullptr;
        t->pixelsFailed = !make(*t);
    }
    return t;
}

bool TextureRegistry::PixelsFailed(TextureId id) {
    const TextureData* t = Get(id);
    return t && t->pixelsFailed;
}

void TextureRegistry::MarkChanged(TextureId id) {
    if (auto* t = Get(id)) ++t->version;
}

size_t TextureRegistry::Count() { return Textures().size(); }

namespace {
uint32_t g_epoch = 0;
}

void TextureRegistry::Reset() {
    Textures().resize(1);
    ++g_epoch;
}

uint32_t TextureRegistry::Epoch() { return g_epoch; }

}  // namespace tavrin
