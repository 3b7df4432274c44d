/*
 * Checks the timing of the UI scale animations and of the sounds and light haptic impacts that go
 * with some of them. The tests build boxes under root, add an animation component, start it by a
 * pointer press or by enabling the object, then step the fixture's clock and compare localScale
 * with the recorded calls. Six frames make 0.1 s, so frame counts stand for moments in the
 * animation. Disabling an object in mid-animation must put it back at rest size at once, while
 * sounds already scheduled may outlive it.
 */
#include <gtest/gtest.h>

#include "game/ui/AniButton.h"
#include "game/ui/AniPanel.h"
#include "game/ui/AniScaleSquish.h"
#include "game/ui/AniShop.h"
#include "tests/game/ui/MotionTestSupport.h"

namespace tavrin::test {
namespace {

using PressFeedbackTest = MotionFixture;

// The release happens at (400, 700), far outside the 200 by 100 box, and must still restore the
// scale. Sound and impact belong to the press, so the sound count stays at one afterwards.
TEST_F(PressFeedbackTest, AniButtonShrinksWhileHeldAndComesBackWhenReleasedAnywhere) {
    GameObject& object = Box(root, "Button", {0, 0}, {200, 100});
    object.AddComponent<Image>();
    object.AddComponent<AniButton>();
    input.PointerDown(Screen({0, 0}));
    Frames(1);
    EXPECT_EQ(object.transform.localScale, (Vec3{0.9f, 0.9f, 1}));
    EXPECT_EQ(Sounds(), std::vector<std::string>{"button_click"});
    EXPECT_EQ(LightImpacts(), 1);
    input.PointerMove(Screen({400, 700}));
    input.PointerUp(Screen({400, 700}));
    Frames(1);
    EXPECT_EQ(object.transform.localScale, (Vec3{1, 1, 1}));
    EXPECT_EQ(Sounds().size(), 1u);
}

// Three rectangles on a panel that is enabled after they are handed over, as screens are.
class PopInTest : public MotionFixture {
protected:
    template <class Panel>
    Panel& MakePanel() {
        panel = &Box(root, "Panel", {0, 0}, {800, 800});
        // The panel has to be inactive before the component is added, so that rects is filled by
        // the time the component is first enabled. It is returned inactive, and the caller
        // switches it on.
        panel->SetActive(false);
        Panel& component = panel->AddComponent<Panel>();
        for (const char* name : {"A", "B", "C"}) component.rects.push_back(&Box(*panel, name));
        return component;
    }
    Vec3 ScaleOf(int i) const { return panel->Children()[static_cast<size_t>(i)]->transform.localScale; }

    GameObject* panel = nullptr;
};

TEST_F(PopInTest, AniPanelPopsEachRectWithItsSoundAndDisablingLeavesThemAtFullSize) {
    MakePanel<AniPanel>();
    panel->SetActive(true);
    EXPECT_EQ(ScaleOf(0), (Vec3{0, 0, 0}));
    Frames(5);
    EXPECT_TRUE(Sounds().empty());
    Frames(1);  // 0.1 s
    EXPECT_EQ(Sounds(), std::vector<std::string>{"appear"});
    EXPECT_EQ(LightImpacts(), 1);
    Frames(3);  // 0.15 s: A is popping, B and C wait
    EXPECT_NE(ScaleOf(0), (Vec3{1, 1, 1}));
    EXPECT_EQ(ScaleOf(2), (Vec3{0, 0, 0}));
    // A is cut off in mid-pop and C has not started, yet all three must be at full size straight
    // away, with no frame in between.
    panel->SetActive(false);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(ScaleOf(i), (Vec3{1, 1, 1})) << i;
    Frames(3);  // 0.2 s: the sounds already scheduled still play
    EXPECT_EQ(Sounds().size(), 2u);
    Frames(6);  // 0.3 s
    EXPECT_EQ(Sounds(), (std::vector<std::string>{"appear", "appear", "appear"}));
    EXPECT_EQ(LightImpacts(), 3);
    EXPECT_EQ(ScaleOf(2), (Vec3{1, 1, 1}));
}

TEST_F(PopInTest, AniShopPlaysItsFeedbackOnlyWhenAllowed) {
    struct Case {
        bool canPlayFeedback;
        std::vector<std::string> sounds;
        int impacts;
    };
    const Case cases[] = {{true, {"shop_appear", "shop_appear", "shop_appear"}, 3}, {false, {}, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.canPlayFeedback);
        // Each case adds another panel to the same fixture, so the calls recorded for the previous
        // one have to go first.
        audio.calls.clear();
        haptics.calls.clear();
        MakePanel<AniShop>().canPlayFeedback = c.canPlayFeedback;
        panel->SetActive(true);
        Frames(3);
        EXPECT_EQ(ScaleOf(0), (Vec3{0, 0, 0}));
        Seconds(0.7);
        EXPECT_EQ(Sounds(), c.sounds);
        EXPECT_EQ(LightImpacts(), c.impacts);
        for (int i = 0; i < 3; ++i) EXPECT_EQ(ScaleOf(i), (Vec3{1, 1, 1})) << i;
    }
}

TEST_F(PressFeedbackTest, AniScaleSquishPopsInThenLoopsUntilDisabledAtRestSize) {
    GameObject& object = Box(root, "Badge");
    object.SetActive(false);
    object.AddComponent<AniScaleSquish>();
    object.SetActive(true);
    EXPECT_EQ(object.transform.localScale, (Vec3{0, 0, 0}));
    Frames(8);  // past the 0.12 s pop
    EXPECT_EQ(object.transform.localScale, (Vec3{1, 1.1f, 1}));
    Frames(6);  // 0.1 s into the first squish, on its way to squishA with the default ease
    // Quadratic ease-out: 0.1 / 0.18 is 0.556, and 1 - 0.444 * 0.444 gives about 0.802, so x
    // should be near 1.064 and y near 0.956.
    const float eased = 1 - (1 - 0.1f / 0.18f) * (1 - 0.1f / 0.18f);
    EXPECT_NEAR(object.transform.localScale.x, Lerp(1, 1.08f, eased), 1e-4f);
    EXPECT_NEAR(object.transform.localScale.y, Lerp(1.1f, 0.92f, eased), 1e-4f);
    Seconds(2.05);
    EXPECT_TRUE(tweens.IsTweening(&object));
    object.SetActive(false);
    EXPECT_EQ(object.transform.localScale, (Vec3{1, 1, 1}));
    EXPECT_FALSE(tweens.IsTweening(&object));
}

}  // namespace
}  // namespace tavrin::test
