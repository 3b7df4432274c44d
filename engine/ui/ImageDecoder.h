#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <vector>

namespace tavrin {

struct DecodedImage {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;  // straight alpha, rows top to bottom
};

struct ImageSize {
    int width = 0;
    int height = 0;
};

// PNG decoding is provided by the backend (the engine links no image codec); app/ installs it at start-up.
class ImageDecoder {
public:
    using Function = std::function<std::optional<DecodedImage>(const std::filesystem::path&)>;  // as the context's
    using SizeFunction = std::function<std::optional<ImageSize>(const std::filesystem::path&)>;
    static void Set(Function decoder);
    static std::optional<DecodedImage> Decode(const std::filesystem::path& file);
    // A reader of the size alone (the file's header), so pixels can wait until they are first drawn; none
    // when no reader is installed or the header is not one it reads.
    static void SetSizeReader(SizeFunction reader);
    static std::optional<ImageSize> ReadSize(const std::filesystem::path& file);
};

}  // namespace tavrin
