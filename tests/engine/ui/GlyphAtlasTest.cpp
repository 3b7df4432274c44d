#include <gtest/gtest.h>

#include <array>

#include "engine/ui/GlyphAtlas.h"

namespace tavrin::test {
namespace {

std::array<uint8_t, 4> PixelAt(const TextureData& data, int x, int y) {
    const uint8_t* p = data.rgba.data() + (static_cast<size_t>(y) * static_cast<size_t>(data.width) + x) * 4;
    return {p[0], p[1], p[2], p[3]};
}

// Glyphs wait as coverage until the texture is fetched; those placed before (one growing the atlas) and after
// the first fetch must all reach the pixels, white with their coverage as alpha.
TEST(GlyphAtlasPixels, GlyphsPlacedBeforeAndAfterTheFirstFetchAllReachThePixels) {
    TextureRegistry::Reset();
    GlyphAtlas& atlas = GlyphAtlas::Instance();
    const std::vector<uint8_t> tall(1000 * 300, 7), dot(4, 9);
    int x = -1, y = -1;
    ASSERT_TRUE(atlas.Insert(1000, 300, tall.data(), 1000, x, y));
    ASSERT_GT(atlas.Height(), GlyphAtlas::InitialHeightPixels);
    const TextureData& data = *TextureRegistry::Get(atlas.Texture());
    ASSERT_EQ(data.height, atlas.Height());
    ASSERT_EQ(data.rgba.size(), static_cast<size_t>(data.width) * static_cast<size_t>(data.height) * 4);
    EXPECT_EQ(PixelAt(data, x + 999, y + 299), (std::array<uint8_t, 4>{255, 255, 255, 7}));
    EXPECT_EQ(PixelAt(data, x + 1000, y + 299), (std::array<uint8_t, 4>{255, 255, 255, 0}));
    EXPECT_EQ(PixelAt(data, 0, data.height - 1), (std::array<uint8_t, 4>{255, 255, 255, 0}));
    const uint32_t version = data.version;
    ASSERT_TRUE(atlas.Insert(2, 2, dot.data(), 2, x, y));
    EXPECT_GT(data.version, version);
    EXPECT_EQ(PixelAt(data, x + 1, y + 1), (std::array<uint8_t, 4>{255, 255, 255, 9}));
    TextureRegistry::Reset();
}

}  // namespace
}  // namespace tavrin::test
