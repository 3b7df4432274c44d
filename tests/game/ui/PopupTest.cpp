/*
 * Steps the popup, the screen fader and the screen switcher frame by frame and checks their state
 * at the moments when a tween ends. Sixty frames make a second, so the frame counts translate
 * directly into durations. Sounds and button clicks are recorded as well, which shows when input
 * is accepted and which motions are silent. The switcher tests rely on the fader, since a screen
 * changes only once the cover is complete.
 */
#include "game/ui/Popup.h"

#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "game/ui/ScreenFader.h"
#include "game/ui/ScreenSwitcher.h"
#include "tests/game/ui/MotionTestSupport.h"

namespace tavrin::test {
namespace {

// A hidden popup: full-screen background, a panel with a button in its middle.
class PopupTest : public MotionFixture {
protected:
    PopupTest() {
        object.rect.Stretch();
        bg.rect.Stretch();
        popup.tr = &panel;
        popup.bgImage = &bgImage;
        popup.canvasGroup = &group;
        button.onClick.Subscribe([this] { ++clicks; });
        // Hidden last, so that Open has to activate the object itself.
        object.SetActive(false);
    }
    // Only queues the press and release; a frame has to run before the button can react.
    void Tap() {
        input.PointerDown(Screen({0, 0}));
        input.PointerUp(Screen({0, 0}));
    }

    GameObject& object = root.CreateChild("Popup");
    GameObject& bg = object.CreateChild("Background");
    Image& bgImage = bg.AddComponent<Image>();
    GameObject& panel = Box(object, "Panel", {0, 0}, {600, 400});
    CanvasGroup& group = panel.AddComponent<CanvasGroup>();
    Popup& popup = object.AddComponent<Popup>();
    Image& buttonImage = Box(panel, "Ok", {0, 0}, {200, 100}).AddComponent<Image>();
    Button& button = buttonImage.Owner().AddComponent<Button>();
    int clicks = 0;
};

TEST_F(PopupTest, OpenStartsFadedAtHalfSizeWhateverTheSceneSetAndSettlesAfterTheMotion) {
    // These values all differ from what an opening popup needs, so the checks fail if Open relies
    // on what it finds.
    panel.transform.localScale = {2, 2, 2};
    group.alpha = 0.7f;
    group.interactable = false;
    bgImage.SetRendererAlpha(0);
    popup.Open();
    EXPECT_TRUE(object.ActiveSelf());
    EXPECT_TRUE(group.interactable);
    EXPECT_EQ(group.alpha, 0);
    EXPECT_EQ(panel.transform.localScale, (Vec3{0.5f, 0.5f, 1}));
    EXPECT_EQ(Sounds(), std::vector<std::string>{"popup_open"});

    Frames(5);  // 0.083 s: the alpha tween (0.07 s) is over, the scale is on its second step
    EXPECT_EQ(group.alpha, 1);
    // The background fades evenly over 0.4 s, so five frames bring it to about 0.208.
    EXPECT_NEAR(bgImage.GetRendererAlpha(), 5.0f / 60 / 0.4f, 1e-4f);
    // Ten frames are 0.1667 s, just short of the 0.17 s the scale takes; the eleventh reaches
    // 0.183 s.
    Frames(5);  // 0.167 s
    EXPECT_NE(panel.transform.localScale, (Vec3{1, 1, 1}));
    Frames(1);  // past 0.17 s
    EXPECT_EQ(panel.transform.localScale, (Vec3{1, 1, 1}));
    Seconds(0.3);
    EXPECT_EQ(bgImage.GetRendererAlpha(), 1);
    Tap();
    Frames(1);
    EXPECT_EQ(clicks, 1);
}

TEST_F(PopupTest, CloseRefusesInputFromItsFirstFrameAndHidesTheObjectAfterThreeTenths) {
    popup.Open();
    Seconds(0.5);
    // Drops the opening sound, so the last check shows that closing is silent.
    audio.calls.clear();
    popup.Close();
    EXPECT_FALSE(group.interactable);
    Tap();
    Frames(1);
    EXPECT_EQ(clicks, 0);
    EXPECT_TRUE(object.ActiveSelf());  // still visible while it shrinks
    Frames(16);                         // 0.283 s
    EXPECT_TRUE(object.ActiveSelf());
    // The panel shrinks by only a twentieth; it is the alpha that makes it disappear.
    EXPECT_NEAR(panel.transform.localScale.x, 0.95f, 1e-6f);
    EXPECT_EQ(group.alpha, 0);
    Frames(1);  // 0.3 s
    EXPECT_FALSE(object.ActiveSelf());
    EXPECT_EQ(bgImage.GetRendererAlpha(), 0);
    EXPECT_TRUE(Sounds().empty());
}

TEST_F(PopupTest, ReopeningWhileClosingKeepsThePopupUp) {
    popup.Open();
    Seconds(0.5);
    popup.Close();
    // A third of the way through closing. If the pending hide survived the reopening, it would
    // switch the popup off 0.2 s later, within the second waited below.
    Seconds(0.1);
    popup.Open();
    Seconds(1);
    EXPECT_TRUE(object.ActiveSelf());
    EXPECT_TRUE(group.interactable);
    EXPECT_EQ(group.alpha, 1);
    EXPECT_EQ(panel.transform.localScale, (Vec3{1, 1, 1}));
}

// The fader sits on the canvas root and not on the cover, so it stays active while the cover is
// switched off.
class FaderTest : public MotionFixture {
protected:
    FaderTest() {
        cover.rect.Stretch();
        fader.canvasGroup = &coverGroup;
        cover.SetActive(false);
    }

    GameObject& cover = root.CreateChild("Cover");
    CanvasGroup& coverGroup = cover.AddComponent<CanvasGroup>();
    ScreenFader& fader = root.AddComponent<ScreenFader>();
};

TEST_F(FaderTest, ShowCoversRunsTheActionOnceAtFullCoverThenUncovers) {
    int runs = 0;
    float alphaAtAction = -1;
    fader.Show([&] {
        ++runs;
        // Read inside the action, since the cover starts to fade again right afterwards.
        alphaAtAction = coverGroup.alpha;
    });
    EXPECT_EQ(Sounds(), std::vector<std::string>{"screen_fade"});
    EXPECT_TRUE(cover.ActiveSelf());
    EXPECT_EQ(coverGroup.alpha, 0);
    Frames(29);
    EXPECT_EQ(runs, 0);
    // OutQuad is 1 - (1 - t)², and 29 of 30 frames leave 1 - t = 1/30, so the alpha is about
    // 0.9989.
    EXPECT_NEAR(coverGroup.alpha, 1 - (1.0f / 30) * (1.0f / 30), 1e-4f);  // OutQuad near its end
    Frames(1);  // 0.5 s
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(alphaAtAction, 1);
    Frames(29);
    EXPECT_TRUE(cover.ActiveSelf());
    Frames(1);  // 1.0 s
    EXPECT_FALSE(cover.ActiveSelf());
    EXPECT_EQ(coverGroup.alpha, 0);
    // Keeps running after the cover is gone to show that the action is not repeated.
    Seconds(1);
    EXPECT_EQ(runs, 1);
}

TEST_F(FaderTest, ShowWithoutActionStillFadesInAndOut) {
    fader.Show();
    Seconds(0.5);
    EXPECT_EQ(coverGroup.alpha, 1);
    Seconds(0.5);
    EXPECT_FALSE(cover.ActiveSelf());
    EXPECT_EQ(Sounds(), std::vector<std::string>{"screen_fade"});
}

TEST_F(FaderTest, HideScreenUsesTheFadersDurationUntilAShowScreenLeavesItAtATenth) {
    GameObject& screen = root.CreateChild("Shop");
    ScreenSwitcher& switcher = screen.AddComponent<ScreenSwitcher>();
    switcher.SetScreenFader(&fader);
    // Frames from the call until the screen object changes.
    auto framesUntilChange = [&](auto call) {
        const bool before = screen.ActiveSelf();
        call();
        int frames = 0;
        // The cap of 600 frames ends the loop if the screen never changes, and the comparison then
        // fails instead of hanging.
        while (screen.ActiveSelf() == before && frames < 600) {
            Frames(1);
            ++frames;
        }
        Seconds(1.5);  // let the uncovering finish
        return frames;
    };
    // The order of these calls matters: the first hide takes the fader's initial 0.5 s, or 30
    // frames. ShowScreen then sets 0.1 s, or 6 frames, and that value stays for the hide that
    // follows.
    EXPECT_EQ(framesUntilChange([&] { switcher.HideScreen(); }), 30);
    EXPECT_EQ(framesUntilChange([&] { switcher.ShowScreen(); }), 6);
    EXPECT_EQ(fader.fadeDuration, 0.1f);
    EXPECT_EQ(framesUntilChange([&] { switcher.HideScreen(); }), 6);
    EXPECT_FALSE(cover.ActiveSelf());
}

}  // namespace
}  // namespace tavrin::test
