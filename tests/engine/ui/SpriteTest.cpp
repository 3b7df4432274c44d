#include <gtest/gtest.h>

#include "engine/core/EngineContext.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/ui/ImageDecoder.h"
#include "engine/ui/Sprite.h"
#include "tests/support/TestSupport.h"

namespace tavrin::test {
namespace {

TEST(Sprites, LoadDecodesOnceCachesAndWarnsOnceWhenMissing) {
    TempDir dir;
    std::filesystem::create_directories(dir.Path() / "Icons");
    WriteFile(dir.Path() / "Icons" / "Coin.png", "png");
    Resources::SetRoot(dir.Path());
    int decodes = 0;
    ImageDecoder::Set([&](const std::filesystem::path&) {
        ++decodes;
        return std::optional<DecodedImage>(DecodedImage{3, 2, std::vector<uint8_t>(24, 200)});
    });
    LogCapture log;
    const Sprite* coin = LoadSprite("Icons/Coin");
    ASSERT_NE(coin, nullptr);
    EXPECT_EQ(coin->width, 3);
    EXPECT_EQ(TextureRegistry::Get(coin->texture)->rgba[0], 200);
    EXPECT_EQ(LoadSprite("Icons/Coin"), coin);
    EXPECT_EQ(decodes, 1);
    EXPECT_EQ(LoadSprite("Icons/Nope"), nullptr);
    EXPECT_EQ(LoadSprite("Icons/Nope"), nullptr);
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Sprite not found: Icons/Nope"));
    EngineContext::Current().Reset();
}

TEST(Sprites, UndecodableFileGivesNoneWithWarning) {
    TempDir dir;
    std::filesystem::create_directories(dir.Path() / "Icons");
    WriteFile(dir.Path() / "Icons" / "Broken.png", "not a png");
    Resources::SetRoot(dir.Path());
    ImageDecoder::Set([](const std::filesystem::path&) { return std::optional<DecodedImage>(); });
    LogCapture log;
    EXPECT_EQ(LoadSprite("Icons/Broken"), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Sprite could not be decoded: Icons/Broken"));
    EngineContext::Current().Reset();
}

}  // namespace
}  // namespace tavrin::test
