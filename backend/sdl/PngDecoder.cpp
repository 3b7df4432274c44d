/*
 * Reads PNG files through libpng's simplified API, either whole or just for their size, and
 * returns no value on failure.
 */
#include "backend/sdl/PngDecoder.h"

#include <png.h>

namespace tavrin {

std::optional<DecodedImage> DecodePng(const std::filesystem::path& file) {
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&png, file.c_str())) return std::nullopt;
    // Must be set before the buffer is sized: PNG_IMAGE_SIZE depends on it, and libpng converts
    // other pixel layouts to it.
    png.format = PNG_FORMAT_RGBA;
    DecodedImage image;
    image.width = static_cast<int>(png.width);
    image.height = static_cast<int>(png.height);
    image.rgba.resize(PNG_IMAGE_SIZE(png));
    if (!png_image_finish_read(&png, nullptr, image.rgba.data(), 0, nullptr)) {
        png_image_free(&png);
        return std::nullopt;
    }
    return image;
}

std::optional<ImageSize> ReadPngSize(const std::filesystem::path& file) {
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&png, file.c_str())) return std::nullopt;
    const ImageSize size{static_cast<int>(png.width), static_cast<int>(png.height)};
    // With no finishing read, the state libpng allocated at the start has to be freed here.
    png_image_free(&png);
    return size;
}

}  // namespace tavrin
