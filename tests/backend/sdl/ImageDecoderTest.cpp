#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstring>

#include "backend/sdl/PngDecoder.h"
#include "backend/sdl/SdlImageDecoder.h"
#include "engine/core/EngineContext.h"
#include "engine/core/Log.h"
#include "tests/support/TestSupport.h"

namespace tavrin {
namespace {

// A 2 x 2 PNG whose pixels are known byte by byte, including a half-transparent one.
void WriteTestPng(const std::filesystem::path& file, const uint8_t (&rgba)[16]) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 2, 2, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(surface, nullptr);
    for (int y = 0; y < 2; ++y)
        std::memcpy(static_cast<uint8_t*>(surface->pixels) + y * surface->pitch, rgba + y * 8, 8);
    ASSERT_EQ(IMG_SavePNG(surface, file.string().c_str()), 0);
    SDL_FreeSurface(surface);
}

TEST(SdlImageDecoder, DecodesPngToStraightRgbaRowsTopToBottom) {
    test::TempDir dir;
    const uint8_t pixels[16] = {255, 0, 0, 255, 0, 255, 0, 128, 0, 0, 255, 255, 10, 20, 30, 0};
    WriteTestPng(dir.Path() / "icon.png", pixels);
    InstallSdlImageDecoder();
    auto image = ImageDecoder::Decode(dir.Path() / "icon.png");
    ASSERT_TRUE(image.has_value());
    EXPECT_EQ(image->width, 2);
    EXPECT_EQ(image->height, 2);
    EXPECT_EQ(image->rgba, std::vector<uint8_t>(pixels, pixels + 16));
    EngineContext::Current().Reset();
}

TEST(SdlImageDecoder, UnreadableFilesGiveNothingAndAWarning) {
    test::TempDir dir;
    test::WriteFile(dir.Path() / "broken.png", "\x89PNG not really");
    LogCapture log;
    EXPECT_FALSE(DecodeImageWithSdl(dir.Path() / "broken.png").has_value());
    EXPECT_FALSE(DecodeImageWithSdl(dir.Path() / "missing.png").has_value());
    ASSERT_EQ(log.Lines().size(), 2u);
    EXPECT_EQ(log.Lines()[1].level, LogLevel::Warning);
    EXPECT_EQ(log.Lines()[1].message.rfind("Image could not be read: " + (dir.Path() / "missing.png").string(), 0), 0u);
}

// libpng decodes the bundled images without SDL; it must give the very pixels SDL_image gives.
TEST(SdlImageDecoder, LibpngAndSdlImageAgreeOnEveryBundledImage) {
    int checked = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(TAVRIN_ASSETS_DIR)) {
        if (entry.path().extension() != ".png") continue;
        auto png = DecodePng(entry.path());
        auto sdl = DecodeImageWithSdl(entry.path());
        ASSERT_TRUE(png && sdl) << entry.path();
        EXPECT_EQ(png->width, sdl->width) << entry.path();
        EXPECT_EQ(png->height, sdl->height) << entry.path();
        EXPECT_TRUE(png->rgba == sdl->rgba) << entry.path();
        auto size = ReadPngSize(entry.path());
        ASSERT_TRUE(size) << entry.path();
        EXPECT_EQ(size->width, png->width) << entry.path();
        EXPECT_EQ(size->height, png->height) << entry.path();
        ++checked;
    }
    EXPECT_GT(checked, 0);
}

// A file libpng refuses still reaches SDL_image, which reads more formats than PNG.
TEST(SdlImageDecoder, WhatLibpngRefusesGoesToSdlImage) {
    test::TempDir dir;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 3, 2, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(surface, nullptr);
    ASSERT_EQ(SDL_SaveBMP(surface, (dir.Path() / "icon.png").string().c_str()), 0);
    SDL_FreeSurface(surface);
    EXPECT_FALSE(DecodePng(dir.Path() / "icon.png"));
    InstallSdlImageDecoder();
    auto image = ImageDecoder::Decode(dir.Path() / "icon.png");
    ASSERT_TRUE(image.has_value());
    EXPECT_EQ(image->width, 3);
}

// The header alone gives the size of a PNG cut short in its pixels, which then fail to decode; what is no PNG
// header gives none, so it is decoded at once and warns at once.
TEST(SdlImageDecoder, SizeReaderReadsHeadersOnly) {
    test::TempDir dir;
    const uint8_t pixels[16] = {};
    WriteTestPng(dir.Path() / "whole.png", pixels);
    auto bytes = test::ReadFile(dir.Path() / "whole.png");
    test::WriteFile(dir.Path() / "cut.png", bytes.substr(0, bytes.size() - 20));
    test::WriteFile(dir.Path() / "junk.png", "\x89PNG not really");
    auto size = ReadPngSize(dir.Path() / "cut.png");
    ASSERT_TRUE(size);
    EXPECT_EQ(size->width, 2);
    EXPECT_EQ(size->height, 2);
    EXPECT_FALSE(DecodePng(dir.Path() / "cut.png"));
    EXPECT_FALSE(ReadPngSize(dir.Path() / "junk.png"));
    EXPECT_FALSE(ReadPngSize(dir.Path() / "missing.png"));
}

}  // namespace
}  // namespace tavrin
