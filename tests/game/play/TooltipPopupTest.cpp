/*
 * Follows a tooltip through its life by stepping the test world's time: Show places it, fades and
 * scales it in, keeps it up and then hides its object. The tests also cut that course short, once
 * by a second Show and once by hiding a parent. The box starts inactive, so being active
 * afterwards is Show's doing.
 */
#include "game/play/TooltipPopup.h"

#include <gtest/gtest.h>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "tests/game/play/LevelManagerTestWorld.h"

namespace tavrin {
namespace {

class TooltipPopupTest : public ::testing::Test {
protected:
    TooltipPopupTest() {
        box.SetActive(false);
        tooltip.text = &box.CreateChild("Label").AddComponent<Text>();
        tooltip.canvasGroup = &box.AddComponent<CanvasGroup>();
    }

    float Alpha() const { return tooltip.canvasGroup->alpha; }
    float Scale() const { return box.transform.localScale.x; }

    // The order of these members matters: the box is created in the world's scene and the tooltip
    // is added to the box, so each needs the one before it.
    test::LevelManagerTestWorld t;
    GameObject& box = t.world.scene.CreateObject("Tooltip");
    TooltipPopup& tooltip = box.AddComponent<TooltipPopup>();
};

TEST_F(TooltipPopupTest, PopsInStaysAndPopsOut) {
    tooltip.Show("Opens at level 3", {120, -40});
    EXPECT_TRUE(box.ActiveSelf());
    EXPECT_EQ(tooltip.text->GetText(), "Opens at level 3");
    EXPECT_FLOAT_EQ(box.rect.anchoredPosition.x, 120);
    EXPECT_FLOAT_EQ(Alpha(), 0);
    EXPECT_FLOAT_EQ(Scale(), 0.9f);
    EXPECT_EQ(t.PlayedClips(), std::vector<std::string>{"Audio/tooltip_pop"});
    ASSERT_FALSE(t.haptics.calls.empty());
    EXPECT_EQ(t.haptics.calls.back(), (RecordingHapticsBridge::Call{"impact", int32_t{1}}));
    t.Seconds(0.25);
    EXPECT_FLOAT_EQ(Alpha(), 1);
    EXPECT_FLOAT_EQ(Scale(), 1);
    t.Seconds(1.15);  // 1.4 s: inside the visible time
    EXPECT_FLOAT_EQ(Alpha(), 1);
    t.Seconds(0.1);
    EXPECT_LT(Alpha(), 1);
    // 1.7 s after Show the fade is over and the object has been switched off.
    t.Seconds(0.2);
    EXPECT_FALSE(box.ActiveSelf());
}

TEST_F(TooltipPopupTest, ASecondShowEndsTheFirstAndStartsAgain) {
    tooltip.Show("first", {0, 0});
    t.Seconds(1.0);
    tooltip.Show("second", {5, 5});
    EXPECT_TRUE(box.ActiveSelf());
    EXPECT_EQ(tooltip.text->GetText(), "second");
    EXPECT_FLOAT_EQ(Alpha(), 0);
    // Two seconds after the first Show, whose own end would have come by 1.7 s. If its animation
    // were still running, it would hide the second message here.
    t.Seconds(1.0);  // past the first one's end
    EXPECT_TRUE(box.ActiveSelf());
    t.Seconds(0.7);
    EXPECT_FALSE(box.ActiveSelf());
}

TEST_F(TooltipPopupTest, HidingTheScreenEndsItAtOnce) {
    GameObject& screen = t.world.scene.CreateObject("Screen");
    box.SetParent(&screen);
    tooltip.Show("hello", {0, 0});
    screen.SetActive(false);
    EXPECT_FALSE(tooltip.IsShowing());
    EXPECT_FALSE(box.ActiveSelf());
    EXPECT_FLOAT_EQ(Alpha(), 0);  // completed: the fade-out's end value
    // The box was switched off itself, not just hidden with its parent, so showing the screen
    // again does not bring the old message back.
    screen.SetActive(true);
    EXPECT_FALSE(box.ActiveInHierarchy());
}

}  // namespace
}  // namespace tavrin
