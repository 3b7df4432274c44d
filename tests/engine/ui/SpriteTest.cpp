/*
 * Checks how sprites are loaded, cached and reported when something is wrong, with stub decoders
 * in place of real image decoding. Without a size reader the pixels are decoded at load; with one,
 * loading takes just the size and the pixels wait for the first fetch of the texture. Root folder
 * and decoder are set through static calls and so outlast a test's locals, which is why the engine
 * context is reset at the end.
 */
#include <gtest/gtest.h>

#include "engine/core/EngineContext.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/ui/ImageDecoder.h"
#include "engine/ui/Sprite.h"
#include "tests/engine/ui/UiTestSupport.h"
#include "tests/support/TestSupport.h"

namespace tavrin::test {
namespace {

TEST(Sprites, LoadDecodesOnceCachesAndWarnsOnceWhenMissing) {
    TempDir dir;
    std::filesystem::create_directories(dir.Path() / "Icons");
    // The content does not matter, as the stub ignores it; the file just has to exist to be found.
    WriteFile(dir.Path() / "Icons" / "Coin.png", "png");
    Resources::SetRoot(dir.Path());
    int decodes = 0;
    ImageDecoder::Set([&](const std::filesystem::path&) {
        ++decodes;
        // 3 x 2 pixels at four bytes each make the 24 bytes.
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
    // The failed lookup is remembered too, so asking again stays silent.
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Sprite not found: Icons/Nope"));
    // The installed decoder refers to the local decodes and must not be called once this test has
    // returned.
    EngineContext::Current().Reset();
}

TEST(Sprites, UndecodableFileGivesNoneWithWarning) {
    TempDir dir;
    std::filesystem::create_directories(dir.Path() / "Icons");
    WriteFile(dir.Path() / "Icons" / "Broken.png", "not a png");
    Resources::SetRoot(dir.Path());
    // An empty result means the file was found but not understood, which has its own warning,
    // distinct from a missing file.
    ImageDecoder::Set([](const std::filesystem::path&) { return std::optional<DecodedImage>(); });
    LogCapture log;
    EXPECT_EQ(LoadSprite("Icons/Broken"), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Sprite could not be decoded: Icons/Broken"));
    EngineContext::Current().Reset();
}


// With a header reader installed, pixels wait until the texture is first fetched (a headless run never does).
class DeferredSprites : public UiFixture {
protected:
    DeferredSprites() {
        std::filesystem::create_directories(dir.Path() / "Icons");
        WriteFile(dir.Path() / "Icons" / "Coin.png", "png");
        Resources::SetRoot(dir.Path());
        ImageDecoder::SetSizeReader([](const std::filesystem::path&) { return std::optional<ImageSize>({3, 2}); });
        ImageDecoder::Set([this](const std::filesystem::path&) {
            ++decodes;
            // Read at decode time, so a test can set the flag after the fixture is built.
            if (damaged) return std::optional<DecodedImage>();
            return std::optional<DecodedImage>(DecodedImage{3, 2, std::vector<uint8_t>(24, 200)});
        });
    }
    // Runs before the members are destroyed, so the decoder's captured fixture is still whole, and
    // it runs even when an ASSERT ends a test early.
    ~DeferredSprites() override { EngineContext::Current().Reset(); }

    TempDir dir;
    int decodes = 0;
    bool damaged = false;
    LogCapture log;
};

TEST_F(DeferredSprites, SizeComesFromTheHeaderAndPixelsOnFirstFetch) {
    const Sprite* coin = LoadSprite("Icons/Coin");
    ASSERT_NE(coin, nullptr);
    EXPECT_EQ(coin->width, 3);
    EXPECT_EQ(coin->height, 2);
    EXPECT_EQ(decodes, 0);
    // Get is what triggers the decoding; the drawable check after it must find the pixels ready,
    // leaving the count at 1.
    EXPECT_EQ(TextureRegistry::Get(coin->texture)->rgba, std::vector<uint8_t>(24, 200));
    EXPECT_TRUE(SpriteDrawable(coin));
    EXPECT_EQ(decodes, 1);
}

// Damage past the header shows when first drawn: the warning comes then, once, and the image draws its plain
// rectangle, as it did when such a file gave no sprite at all.
TEST_F(DeferredSprites, PixelsDamagedPastTheHeaderWarnWhenDrawnAndDrawAsNoSprite) {
    damaged = true;
    Image& image = ImageBox(root, "Coin", {0, 0}, {100, 100});
    image.SetSprite(LoadSprite("Icons/Coin"));
    // The header was readable, so there is a sprite and nothing has been logged yet.
    ASSERT_NE(image.GetSprite(), nullptr);
    EXPECT_TRUE(log.Lines().empty());
    Frame();
    Frame();
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Sprite could not be decoded: Icons/Coin"));
    EXPECT_FALSE(SpriteDrawable(image.GetSprite()));
    const DrawList& list = canvas.GetDrawList();
    ASSERT_EQ(list.commands.size(), 1u);
    // Texture 0 is what a plain rectangle is drawn with.
    EXPECT_EQ(list.commands[0].texture, 0u);
    // Two frames were drawn, so the failed decode is not tried again.
    EXPECT_EQ(decodes, 1);
}

}  // namespace
}  // namespace tavrin::test
