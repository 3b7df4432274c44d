#pragma once
#include <filesystem>
#include <optional>

#include "engine/ui/ImageDecoder.h"

namespace tavrin {

// PNG (and whatever else SDL_image reads) as straight RGBA rows; none, with a warning, when unreadable.
std::optional<DecodedImage> DecodeImageWithSdl(const std::filesystem::path& file);

// Makes the engine's ImageDecoder use DecodePng, and DecodeImageWithSdl for what libpng refuses; sizes are read
// from PNG headers by ReadPngSize.
void InstallSdlImageDecoder();

}  // namespace tavrin
