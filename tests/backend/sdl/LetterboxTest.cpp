#include <gtest/gtest.h>

#include "backend/sdl/Letterbox.h"

namespace tavrin {
namespace {

struct FitCase {
    int width, height;
    float scale, offsetX, offsetY;
};

TEST(Letterbox, FitsTheCanvasCentredWithBarsOnTheLongSide) {
    const FitCase cases[] = {
        {540, 960, 0.5f, 0, 0},             // exact portrait
        {1080, 1080, 0.5625f, 236.25f, 0},  // square: bars left and right
        {1920, 1080, 0.5625f, 656.25f, 0},  // landscape
        {540, 1200, 0.5f, 0, 120},          // taller phone: bars top and bottom
    };
    for (const auto& c : cases) {
        Letterbox box = Letterbox::Fit(c.width, c.height);
        EXPECT_FLOAT_EQ(box.scale, c.scale) << c.width << "x" << c.height;
        EXPECT_FLOAT_EQ(box.offsetX, c.offsetX) << c.width << "x" << c.height;
        EXPECT_FLOAT_EQ(box.offsetY, c.offsetY) << c.width << "x" << c.height;
    }
}

TEST(Letterbox, EmptyOutputGivesAUsableIdentity) {
    Letterbox box = Letterbox::Fit(0, 0);
    EXPECT_EQ(box.OutputToCanvas({10, 20}), Vec2(10, 20));
}

TEST(Letterbox, PointerInWindowPointsMapsToCanvasOnHiDpiAndBars) {
    // A 540 x 960 point window backed by 1080 x 1920 pixels: the window's centre is the canvas centre.
    Vec2 hiDpi = WindowToOutput({270, 480}, 540, 960, 1080, 1920);
    EXPECT_EQ(Letterbox::Fit(1080, 1920).OutputToCanvas(hiDpi), Vec2(540, 960));
    // A square window: the left bar is 236.25 px wide, so its edge is canvas x 0 and a click on it is negative.
    Letterbox square = Letterbox::Fit(1080, 1080);
    EXPECT_NEAR(square.OutputToCanvas({236.25f, 0}).x, 0, 1e-3);
    EXPECT_LT(square.OutputToCanvas({100, 540}).x, 0);
    EXPECT_NEAR(square.OutputToCanvas({540, 540}).y, 960, 1e-3);
}

TEST(Letterbox, ClipRectanglesStayInsideTheCanvasArea) {
    Letterbox box = Letterbox::Fit(1080, 1080);  // canvas at x 236..844 of the output
    EXPECT_EQ(box.CanvasArea(), (PixelRect{236, 0, 608, 1080}));
    EXPECT_EQ(box.ClipToOutput({0, 0, 1080, 960}), (PixelRect{236, 0, 608, 540}));
    EXPECT_EQ(box.ClipToOutput({-500, 1800, 2000, 500}), (PixelRect{236, 1013, 608, 67}));
    EXPECT_EQ(box.ClipToOutput({2000, 0, 100, 100}).width, 0);
}

}  // namespace
}  // namespace tavrin
