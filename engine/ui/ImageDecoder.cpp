#include "engine/ui/ImageDecoder.h"

namespace tavrin {
namespace {
ImageDecoder::Function& Decoder() {
    static ImageDecoder::Function decoder;
    return decoder;
}
}  // namespace

void ImageDecoder::Set(Function decoder) { Decoder() = std::move(decoder); }

std::optional<DecodedImage> ImageDecoder::Decode(const std::filesystem::path& file) {
    if (!Decoder()) return std::nullopt;
    return Decoder()(file);
}

}  // namespace tavrin
