#pragma once
#include <filesystem>
#include <optional>

#include "engine/ui/ImageDecoder.h"

namespace tavrin {

// A PNG file as straight 8-bit RGBA rows through libpng alone, so decoding needs no SDL library; none,
// silently, when the file is not a PNG libpng reads.
std::optional<DecodedImage> DecodePng(const std::filesystem::path& file);
// The size from a PNG's header and the chunks before its pixels, which libpng checks; the pixels are not read.
std::optional<ImageSize> ReadPngSize(const std::filesystem::path& file);

}  // namespace tavrin
