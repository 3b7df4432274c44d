/*
 * Checks a slider in three settings: its value rules from a table of limits, its fill, handle and
 * pointer handling on a 600-wide bar, and its manners inside a scroll view. The value is the
 * centre of it all: setters and pointer both end in a value held within the limits, and its share
 * of the range places the fill and the handle through their anchors.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "engine/ui/Slider.h"
#include "tests/engine/ui/ScrollRectTestSupport.h"

namespace tavrin::test {
namespace {

struct ClampCase {
    const char* name;
    float min, max;
    bool whole;
    float set, expected;
};

// UiFixture is already a gtest fixture, so the parameter comes in through WithParamInterface.
class SliderClampTest : public UiFixture, public ::testing::WithParamInterface<ClampCase> {};

TEST_P(SliderClampTest, KeepsValueInsideItsLimits) {
    const ClampCase& c = GetParam();
    Slider& slider = root.CreateChild("Slider").AddComponent<Slider>();
    slider.SetMaxValue(c.max);
    slider.SetMinValue(c.min);
    slider.SetWholeNumbers(c.whole);
    slider.SetValue(c.set);
    EXPECT_FLOAT_EQ(slider.Value(), c.expected);
    // With equal limits the range is empty; a NaN from dividing by it would fail both comparisons.
    EXPECT_GE(slider.NormalizedValue(), 0);
    EXPECT_LE(slider.NormalizedValue(), 1);
}

// Rounding must not leave the limits: 0.6 becomes 1 within 0.5 to 3.5, but between 0.2 and 0.7 no
// whole number fits and the lower limit is used. NaN leaves the value at 0, while infinity is
// clamped like a large number.
INSTANTIATE_TEST_SUITE_P(
    Values, SliderClampTest,
    ::testing::Values(ClampCase{"Inside", 0, 10, false, 2.5f, 2.5f},
                      ClampCase{"BelowMin", 0, 10, false, -3, 0},
                      ClampCase{"AboveMax", 0, 10, false, 11, 10},
                      ClampCase{"Infinite", 0, 10, false, std::numeric_limits<float>::infinity(), 10},
                      ClampCase{"NaNIgnored", 0, 10, false, std::numeric_limits<float>::quiet_NaN(), 0},
                      ClampCase{"WholeRounds", 0, 7, true, 3.6f, 4},
                      ClampCase{"WholeInsideFractionalLimits", 0.5f, 3.5f, true, 0.6f, 1},
                      ClampCase{"NoWholeNumberInside", 0.2f, 0.7f, true, 0.6f, 0.2f},
                      ClampCase{"LimitsReversed", 10, 0, false, 12, 10},
                      ClampCase{"EqualLimits", 4, 4, false, 9, 4}),
    [](const auto& info) { return std::string(info.param.name); });

class SliderTest : public UiFixture {
protected:
    SliderTest() {
        // A 600-wide bar centred on the canvas; the handle area is the bar itself.
        fill.rect.anchorMin = {0, 0};
        // The fill spans the full height with no width; the slider widens it by moving this
        // anchor's x.
        fill.rect.anchorMax = {0, 1};
        slider.fillRect = &fill;
        slider.handleRect = &handle;
        slider.SetMaxValue(100);
        // Subscribed after the maximum is set, so heard holds nothing from the set-up.
        slider.onValueChanged.Subscribe([this](float v) { heard.push_back(v); });
        Frame();
    }

    GameObject& bar = ImageBox(root, "Bar", {0, 0}, {600, 40}).Owner();
    GameObject& fill = ImageBox(bar, "Fill", {0, 0}, {0, 0}).Owner();
    GameObject& handle = ImageBox(bar, "Handle", {0, 0}, {40, 40}).Owner();
    Slider& slider = bar.AddComponent<Slider>();
    std::vector<float> heard;
};

TEST_F(SliderTest, SetValueMovesFillAndHandleAndTellsOnlyOnChange) {
    slider.SetValue(25);
    slider.SetValue(25);
    slider.SetValueWithoutNotify(50);
    // The repeated 25 and the silent 50 must both be missing here, though the 50 does move the
    // visuals.
    EXPECT_EQ(heard, std::vector<float>{25});
    EXPECT_FLOAT_EQ(fill.rect.anchorMax.x, 0.5f);
    EXPECT_FLOAT_EQ(handle.rect.anchorMin.x, 0.5f);
    slider.SetMaxValue(200);  // same value, new share of the bar
    // 50 of 200 is a quarter.
    EXPECT_FLOAT_EQ(fill.rect.anchorMax.x, 0.25f);
}

TEST_F(SliderTest, PressAndDragSetTheValueUnderThePointer) {
    Press({-150, 0});
    Frame();
    // The bar runs from -300 to 300, so -150 lies at 150 / 600 = 0.25 of it, which is 25 of 100.
    EXPECT_FLOAT_EQ(slider.Value(), 25);
    input.PointerMove(Screen({150, 0}));
    Frame();
    EXPECT_FLOAT_EQ(slider.Value(), 75);
    input.PointerMove(Screen({900, 0}));  // past the end
    Frame();
    EXPECT_FLOAT_EQ(slider.Value(), 100);
}

TEST_F(SliderTest, NotInteractableIgnoresThePointer) {
    slider.interactable = false;
    // The whole gesture is queued and handled in a single frame.
    Press({-150, 0});
    input.PointerMove(Screen({150, 0}));
    Release({150, 0});
    Frame();
    EXPECT_FLOAT_EQ(slider.Value(), 0);
}

// A progress bar in a scrolling list must not swallow the drag that scrolls the list.
class SliderInScrollTest : public ScrollFixture {};

TEST_F(SliderInScrollTest, NotInteractableSliderPassesDragsToTheScrollView) {
    GameObject& bar = ImageBox(content, "Bar", {0, -200}, {500, 60}).Owner();
    bar.rect.anchorMin = bar.rect.anchorMax = {0.5f, 1};
    Slider& slider = bar.AddComponent<Slider>();
    slider.interactable = false;
    Drag({0, ViewTop - 200}, {0, 20}, 10);
    // The pointer moves 20 * 10 = 200 units, part of which the drag threshold may use up.
    EXPECT_GT(ContentY(), 150);
    EXPECT_FALSE(scroll.IsDragging());
    EXPECT_FLOAT_EQ(slider.Value(), 0);
}

}  // namespace
}  // namespace tavrin::test
