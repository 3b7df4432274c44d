#include "engine/ui/ImageDecoder.h"

#include "engine/core/EngineContext.h"

namespace tavrin {

void ImageDecoder::Set(Function decoder) { EngineContext::Current().decodeImage = std::move(decoder); }

std::optional<DecodedImage> ImageDecoder::Decode(const std::filesystem::path& file) {
    const Function& decode = EngineContext::Current().decodeImage;
    if (!decode) return std::nullopt;
    return decode(file);
}

}  // namespace tavrin
