/*
 * Draws small hand-made draw lists with SdlFrontEnd into an offscreen target, saves the result as
 * a PNG and compares single pixels of the loaded file. Most tests render the 1080 x 1920 canvas at
 * 540 x 960, so a canvas coordinate is halved to find its pixel. The texture registry is shared
 * static state, which is why the fixture resets it before and after each test.
 */
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include "backend/sdl/SdlFrontEnd.h"
#include "engine/core/Log.h"
#include "tests/support/TestSupport.h"

namespace tavrin {
namespace {

struct Pixel {
    int r, g, b;
};

// A quad of two triangles over the canvas rectangle (x, y, w, h), top-left origin.
void AddQuad(DrawList& list, Rect r, Color32 color, TextureId texture = 0) {
    // Indices count from the start of the shared vertex list, so the offset is taken before the
    // corners are added: a second quad gets 4, 5, 6, 4, 6, 7.
    auto first = static_cast<uint32_t>(list.vertices.size());
    list.vertices.push_back({{r.x, r.y}, {0, 0}, color});
    list.vertices.push_back({{r.x + r.width, r.y}, {1, 0}, color});
    list.vertices.push_back({{r.x + r.width, r.y + r.height}, {1, 1}, color});
    list.vertices.push_back({{r.x, r.y + r.height}, {0, 1}, color});
    DrawCommand command;
    command.texture = texture;
    command.firstIndex = static_cast<uint32_t>(list.indices.size());
    command.indexCount = 6;
    for (uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) list.indices.push_back(first + i);
    list.commands.push_back(command);
}

// Owns the loaded surface. When loading fails the surface stays null, so check Loaded before
// asking for the size or a pixel.
class PngImage {
public:
    explicit PngImage(const std::filesystem::path& file) {
        SDL_Surface* loaded = IMG_Load(file.string().c_str());
        // Converting to RGBA32 fixes the byte order as red, green, blue, alpha, which At relies on
        // whatever format the file was loaded in.
        if (loaded) _surface = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(loaded);
    }
    ~PngImage() { SDL_FreeSurface(_surface); }
    bool Loaded() const { return _surface != nullptr; }
    int Width() const { return _surface->w; }
    int Height() const { return _surface->h; }
    Pixel At(int x, int y) const {
        // Rows are pitch bytes apart, which can be more than four times the width.
        const auto* p = static_cast<const uint8_t*>(_surface->pixels) + y * _surface->pitch + x * 4;
        return {p[0], p[1], p[2]};
    }

private:
    SDL_Surface* _surface = nullptr;
};

// The tolerance absorbs rounding in blending and scaling.
void ExpectPixel(const PngImage& image, int x, int y, Pixel want, int tolerance = 2) {
    Pixel got = image.At(x, y);
    EXPECT_NEAR(got.r, want.r, tolerance) << "at " << x << "," << y;
    EXPECT_NEAR(got.g, want.g, tolerance) << "at " << x << "," << y;
    EXPECT_NEAR(got.b, want.b, tolerance) << "at " << x << "," << y;
}

const Color Blue = Color::FromBytes(0, 0, 255);

struct OffscreenRender : ::testing::Test {
    test::TempDir dir;
    SdlFrontEnd frontEnd;
    DrawList list;
    // Built from dir, so it must stay declared after it: members are initialised in declaration
    // order.
    std::filesystem::path shot = dir.Path() / "shot.png";

    void SetUp() override { TextureRegistry::Reset(); }
    void TearDown() override { TextureRegistry::Reset(); }
    PngImage RenderAndLoad(int width = 540, int height = 960, Color clear = Blue) {
        // EXPECT rather than ASSERT, because gtest's ASSERT macros can't be used in a function
        // that returns a value.
        EXPECT_TRUE(frontEnd.Open(SdlFrontEnd::Mode::Offscreen, width, height));
        frontEnd.Render(list, clear);
        EXPECT_TRUE(frontEnd.SaveScreenshot(shot));
        return PngImage(shot);
    }
};

// The green quad covers pixels 270..540 x 480..960, so 400, 700 lies in it and 100, 700 shows the
// bare clear colour. At alpha 128 about half of the blue remains: 255 * 127 / 255 = 127.
TEST_F(OffscreenRender, TwoTrianglesFillTheirRectangleOverTheClearColour) {
    AddQuad(list, {0, 0, 1080, 960}, {255, 0, 0, 255});     // top half red
    AddQuad(list, {540, 960, 540, 960}, {0, 255, 0, 128});  // bottom right green at half alpha
    PngImage image = RenderAndLoad();
    ASSERT_TRUE(image.Loaded());
    EXPECT_EQ(image.Width(), 540);
    EXPECT_EQ(image.Height(), 960);
    ExpectPixel(image, 100, 100, {255, 0, 0});
    ExpectPixel(image, 100, 700, {0, 0, 255});
    ExpectPixel(image, 400, 700, {0, 128, 127}, 3);  // straight alpha blended over the clear colour
}

TEST_F(OffscreenRender, TexturesAreSampledAndRefreshedWhenTheirVersionChanges) {
    // A 2 x 1 texture: red left half, white right half, tinted by the vertex colour.
    TextureId texture = TextureRegistry::CreateFrom(2, 1, {255, 0, 0, 255, 255, 255, 255, 255});
    // The tint multiplies each channel: yellow leaves red as it is and turns white into yellow.
    // The sampled points lie near the outer edges, far from the seam between the two texels.
    AddQuad(list, {0, 0, 1080, 1920}, {255, 255, 0, 255}, texture);
    PngImage before = RenderAndLoad();
    ExpectPixel(before, 20, 480, {255, 0, 0});
    ExpectPixel(before, 520, 480, {255, 255, 0});

    // The pixels are replaced in place under the same id, so MarkChanged is what tells the
    // renderer that its copy is out of date.
    TextureRegistry::Get(texture)->rgba = {0, 0, 0, 0, 0, 255, 0, 255};  // transparent, green
    TextureRegistry::MarkChanged(texture);
    frontEnd.Render(list, Blue);
    ASSERT_TRUE(frontEnd.SaveScreenshot(shot));
    PngImage after(shot);
    // The transparent left half lets the clear colour through, and none of the first frame's red
    // remains.
    ExpectPixel(after, 20, 480, {0, 0, 255});
    ExpectPixel(after, 520, 480, {0, 255, 0});
}

TEST_F(OffscreenRender, ClippedCommandsDrawOnlyInsideTheirClip) {
    AddQuad(list, {0, 0, 1080, 1920}, {255, 255, 255, 255});
    list.commands.back().clipped = true;
    list.commands.back().clip = {200, 400, 400, 400};  // canvas units: pixels 100..300 x 200..400
    PngImage image = RenderAndLoad();
    ExpectPixel(image, 150, 250, {255, 255, 255});
    // This and the next two points lie 10 pixels outside the left, bottom and right edges of the
    // clip.
    ExpectPixel(image, 90, 250, {0, 0, 255});
    ExpectPixel(image, 150, 410, {0, 0, 255});
    ExpectPixel(image, 310, 300, {0, 0, 255});
}

TEST_F(OffscreenRender, BarsBesideTheCanvasAreADarkerShadeAndNothingDrawsOnThem) {
    AddQuad(list, {-1000, 0, 3080, 1920}, {255, 255, 255, 255});  // wider than the canvas
    PngImage image = RenderAndLoad(400, 200, Color::FromBytes(100, 200, 50));
    // 200 px high: the canvas is 112.5 px wide in the middle, so x < 143 is a bar.
    ExpectPixel(image, 10, 100, {60, 120, 30});
    // Bars take 0.6 of each clear channel: 100, 200, 50 becomes 60, 120, 30.
    ExpectPixel(image, 390, 100, {60, 120, 30});
    ExpectPixel(image, 200, 100, {255, 255, 255});
}

// The one valid quad sits between broken commands, so it must survive both those before it and
// those after it.
TEST_F(OffscreenRender, BrokenCommandsAreSkippedAndTheRestDraws) {
    AddQuad(list, {0, 0, 1080, 1920}, {255, 0, 0, 255}, 999);  // unknown texture
    AddQuad(list, {0, 0, 1080, 960}, {0, 255, 0, 255});
    list.commands.push_back({0, 4, 600, false, {}});         // indexes past the list
    // Indices 0 to 5 belong to the red quad, so if the empty clip were taken as no clip at all,
    // red would cover the whole canvas.
    list.commands.push_back({0, 0, 6, true, {0, 0, 0, 0}});  // empty clip
    PngImage image = RenderAndLoad();
    ExpectPixel(image, 100, 100, {0, 255, 0});
    // Blue here shows that the quad with the unknown texture was left out rather than drawn in its
    // plain red.
    ExpectPixel(image, 100, 800, {0, 0, 255});
}

// Uses the free function, so the fixture's front end is never opened. The quad fills the canvas
// with one colour.
TEST_F(OffscreenRender, StandaloneScreenshotOfADrawList) {
    AddQuad(list, {0, 0, 1080, 1920}, {10, 20, 30, 255});
    ASSERT_TRUE(SaveDrawListPng(list, Blue, shot));
    PngImage image(shot);
    ASSERT_TRUE(image.Loaded());
    ExpectPixel(image, 270, 480, {10, 20, 30});
}

TEST(FrontEnd, ScreenshotToAMissingFolderFailsWithALogLine) {
    LogCapture log;
    SdlFrontEnd frontEnd;
    ASSERT_TRUE(frontEnd.Open(SdlFrontEnd::Mode::Offscreen));
    frontEnd.Render({}, Blue);
    EXPECT_FALSE(frontEnd.SaveScreenshot("/nonexistent-folder/shot.png"));
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].level, LogLevel::Error);
    // rfind with position 0 tests for a prefix, which leaves the reason at the end of the message
    // open.
    EXPECT_EQ(log.Lines()[0].message.rfind("Screenshot could not be written to /nonexistent-folder/shot.png: ", 0), 0u);
}

// A refused size must leave the front end closed but reusable: the second Open is made on the same
// object.
TEST(FrontEnd, OffscreenHasNoEventsAndAnInvalidSizeDoesNotOpen) {
    LogCapture log;
    SdlFrontEnd frontEnd;
    EXPECT_FALSE(frontEnd.Open(SdlFrontEnd::Mode::Offscreen, 0, 0));
    EXPECT_FALSE(frontEnd.IsOpen());
    ASSERT_TRUE(frontEnd.Open(SdlFrontEnd::Mode::Offscreen));
    InputQueue input;
    PollResult result = frontEnd.PollEvents(input);
    EXPECT_FALSE(result.quit);
    EXPECT_TRUE(input.Events().empty());
}

}  // namespace
}  // namespace tavrin
