/*
 * Drives a scroll view with simulated drags, taps and wheel steps and checks where its content
 * comes to rest. ContentY grows as the list moves down: 0 is the top, and the end is the content
 * height less the 800 of the view, 1200 for the standard fixture. Input is queued and takes effect
 * in the next frame, so gestures are followed by Frame or FramesUntilStill before anything is
 * read.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/Button.h"
#include "tests/engine/ui/ScrollRectTestSupport.h"

namespace tavrin::test {
namespace {

class ScrollRectTest : public ScrollFixture {};

// A range of 19200 units leaves room for a fling to die out by friction before it meets an end.
class LongScrollRectTest : public ScrollFixture {
protected:
    LongScrollRectTest() : ScrollFixture(20000) {}
};

TEST_F(LongScrollRectTest, FlingCoastsSlowerEachFrameThenStops) {
    Drag({0, -300}, {0, 30}, 10);
    const float released = ContentY();
    ASSERT_GT(scroll.velocity.y, 500);
    float speed = scroll.velocity.y;
    for (int i = 0; i < 30; ++i) {
        Frame();
        EXPECT_LT(scroll.velocity.y, speed);
        speed = scroll.velocity.y;
    }
    EXPECT_GT(ContentY(), released + 200);
    const int frames = FramesUntilStill();
    // FramesUntilStill returns -1 when the content never rests, so a positive count is itself a
    // check.
    EXPECT_GT(frames, 0) << "still coasting after a minute";
    EXPECT_LT(frames, 6 * 60);
    EXPECT_EQ(scroll.velocity, Vec2{});
}

TEST_F(ScrollRectTest, ClampedContentNeverLeavesItsRange) {
    scroll.movementType = ScrollMovement::Clamped;
    const float end = 2000 - ViewHeight;
    // The pointer travels 40 * 50 = 2000 units against a range of 1200, so the content is pushed
    // hard against its end while still held.
    const Vec2 at = Drag({0, -350}, {0, 40}, 50, false);
    EXPECT_NEAR(ContentY(), end, 0.01f);
    Release(at);
    for (int i = 0; i < 60; ++i) {
        Frame();
        ASSERT_NEAR(ContentY(), end, 0.01f);
    }
    EXPECT_EQ(scroll.velocity, Vec2{});

    Drag({0, 350}, {0, -40}, 50);  // fling back past the top
    FramesUntilStill();
    EXPECT_NEAR(ContentY(), 0, 0.01f);
}

TEST_F(ScrollRectTest, ElasticEndStretchesLessThanThePointerAndSpringsBack) {
    const Vec2 at = Drag({0, 0}, {0, -20}, 15, false);
    const float pulled = -(15 * 20 - 20);  // what the pointer moved after the drag threshold
    EXPECT_LT(ContentY(), 0);
    // The pointer moved 280 units past the threshold, so the content may lie anywhere between -224
    // and 0: it follows, but with resistance.
    EXPECT_GT(ContentY(), pulled * 0.8f);
    Release(at);
    EXPECT_LT(FramesUntilStill(), 60);
    EXPECT_NEAR(ContentY(), 0, 0.01f);
}

TEST_F(ScrollRectTest, DragThatStartsOnAButtonScrollsAndDoesNotClick) {
    GameObject& item = ImageBox(content, "Item", {0, -200}, {400, 150}).Owner();
    // Anchoring to the top centre of the content makes the -200 count from its top edge, which is
    // where onButton points while the list is unscrolled.
    item.rect.anchorMin = item.rect.anchorMax = {0.5f, 1};
    Button& button = item.AddComponent<Button>();
    int clicks = 0;
    button.onClick.Subscribe([&] { ++clicks; });
    const Vec2 onButton{0, ViewTop - 200};

    Tap(onButton);
    // Proves the button does react to a plain tap; without that, the unchanged count at the end
    // would mean nothing.
    ASSERT_EQ(clicks, 1);

    const Vec2 at = Drag(onButton, {0, 15}, 8, false);
    EXPECT_GT(ContentY(), 80);
    EXPECT_FALSE(button.IsPressed());
    Release(at);  // still over the button, which moved with the content
    Frame();
    EXPECT_EQ(clicks, 1);
}

TEST_F(ScrollRectTest, WheelStepsScrollAndStopAtTheEnds) {
    auto wheel = [&](float steps) {
        input.Push({InputEvent::Type::Scroll, 0, Screen({0, 0}), KeyCode::Unknown, {}, steps});
        Frame();
    };
    wheel(-1);  // towards the user: down the list
    EXPECT_FLOAT_EQ(ContentY(), scroll.scrollSensitivityUnits);
    for (int i = 0; i < 30; ++i) wheel(-1);
    EXPECT_FLOAT_EQ(ContentY(), 2000 - ViewHeight);
    // Far more steps than the range holds, to show that one large jump is clamped as well.
    wheel(100);
    EXPECT_FLOAT_EQ(ContentY(), 0);
}

TEST_F(ScrollRectTest, NormalizedPositionIsOneAtTheTopAndZeroAtTheBottom) {
    std::vector<float> heard;
    scroll.onValueChanged.Subscribe([&](Vec2 p) { heard.push_back(p.y); });
    EXPECT_FLOAT_EQ(scroll.VerticalNormalizedPosition(), 1);
    scroll.SetVerticalNormalizedPosition(0);
    EXPECT_FLOAT_EQ(ContentY(), 1200);
    scroll.SetVerticalNormalizedPosition(0.25f);
    // The position counts from the bottom: (1 - 0.25) * 1200 = 900.
    EXPECT_FLOAT_EQ(ContentY(), 900);
    Frame();
    // Two changes before the frame raise one notice, carrying the later value.
    EXPECT_EQ(heard, std::vector<float>{0.25f});
}

TEST_F(ScrollRectTest, ShortContentStaysPinnedAtTheTop) {
    content.rect.sizeDelta.y = 500;
    content.rect.anchoredPosition.y = 300;
    FramesUntilStill();
    EXPECT_NEAR(ContentY(), 0, 0.01f);
    // Content shorter than the view leaves no range to divide by, yet the position must still read
    // as the top.
    EXPECT_FLOAT_EQ(scroll.VerticalNormalizedPosition(), 1);
}

// The play screen stops the view and tweens the content itself: the view must not fight that.
TEST_F(LongScrollRectTest, StoppedViewLeavesCodeMovesAlone) {
    Drag({0, -300}, {0, 30}, 10);
    ASSERT_GT(scroll.velocity.y, 0);
    scroll.StopMovement();
    // 600 lies inside the range, so no spring has a reason to pull the content back.
    content.rect.anchoredPosition.y = 600;
    for (int i = 0; i < 30; ++i) Frame();
    EXPECT_FLOAT_EQ(ContentY(), 600);
}

}  // namespace
}  // namespace tavrin::test
