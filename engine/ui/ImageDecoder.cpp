#include "engine/ui/ImageDecoder.h"

#include "engine/core/EngineContext.h"

namespace tavrin {

void ImageDecoder::Set(Function decoder) { EngineContext::Current().decodeImage = std::move(decoder); }

std::optional<DecodedImage> ImageDecoder::Decode(const std::filesystem::path& file) {
    const Function& decode = EngineContext::Current().decodeImage;
    if (!decode) return std::nullopt;
    return decode(file);
}

void ImageDecoder::SetSizeReader(SizeFunction reader) { EngineContext::Current().readImageSize = std::move(reader); }

std::optional<ImageSize> ImageDecoder::ReadSize(const std::filesystem::path& file) {
    const SizeFunction& read = EngineContext::Current().readImageSize;
    if (!read) return std::nullopt;
    auto size = read(file);
    if (size && (size->width <= 0 || size->height <= 0)) return std::nullopt;
    return size;
}

}  // namespace tavrin
