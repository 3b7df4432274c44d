#include "backend/sdl/SdlImageDecoder.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <string>

#include "backend/sdl/PngDecoder.h"
#include "engine/core/Log.h"
#include "backend/sdl/SdlLibraries.h"

namespace tavrin {
namespace {
DecodedImage CopyRows(const SDL_Surface& surface) {
    DecodedImage image;
    image.width = surface.w;
    image.height = surface.h;
    size_t rowBytes = static_cast<size_t>(surface.w) * 4;
    image.rgba.resize(rowBytes * static_cast<size_t>(surface.h));
    const auto* pixels = static_cast<const uint8_t*>(surface.pixels);
    for (int y = 0; y < surface.h; ++y) {
        std::memcpy(image.rgba.data() + rowBytes * static_cast<size_t>(y),
                    pixels + static_cast<size_t>(surface.pitch) * static_cast<size_t>(y), rowBytes);
    }
    return image;
}

void WarnUnreadable(const std::filesystem::path& file) {
    Log::Warning("Image could not be read: " + file.string() + ": " + IMG_GetError());
}
}  // namespace

std::optional<DecodedImage> DecodeImageWithSdl(const std::filesystem::path& file) {
    SDL_Surface* loaded = IMG_Load(file.string().c_str());
    if (!loaded) {
        WarnUnreadable(file);
        return std::nullopt;
    }
    // RGBA32 is R, G, B, A in memory on every byte order, which is what textures hold.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) {
        WarnUnreadable(file);
        return std::nullopt;
    }
    SDL_LockSurface(rgba);
    DecodedImage image = CopyRows(*rgba);
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return image;
}

// libpng reads the PNGs without loading SDL; whatever it refuses goes to SDL_image, which also reports it.
// Sizes come from PNG headers so that pixels wait until first drawn.
void InstallSdlImageDecoder() {
    ImageDecoder::SetSizeReader(ReadPngSize);
    ImageDecoder::Set([](const std::filesystem::path& file) {
        if (auto image = DecodePng(file)) return image;
        return DecodeImageWithSdl(file);
    });
}

}  // namespace tavrin
