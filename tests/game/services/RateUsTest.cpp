/*
 * Drives the rate-us flow through whole levels on a manual clock, from a completed level, through
 * the wait, to either the popup or the platform's review prompt. The fixture shares one SaveData
 * between the level manager and the rate-us component, so a test shapes its starting point by
 * editing that data before Start. Further tests cover the parsing of the threshold config and the
 * row of stars, where only stars that were dark before may animate.
 */
#include "game/services/RateUs.h"

#include <gtest/gtest.h>

#include <filesystem>

#include <string>
#include <vector>

#include "engine/core/EngineContext.h"
#include "engine/core/Resources.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/core/SaveData.h"
#include "game/play/LevelManager.h"
#include "game/services/RateUsConfig.h"
#include "game/services/RateUsStars.h"
#include "game/ui/Popup.h"
#include "platform/review/ReviewPrompt.h"
#include "tests/support/TestSupport.h"

namespace tavrin {
namespace {

// 25 two-word levels, a level manager on them, the rate-us component with a popup and a recording prompt.
class RateUsTest : public ::testing::Test {
protected:
    RateUsTest() {
        std::string levels;
        // The lines read "W0,AB", "W1,AB" and so on; the longest run below completes 24 of them,
        // so a current level is left throughout.
        for (int i = 0; i < 25; ++i) levels += "W" + std::to_string(i) + ",AB\n";
        std::filesystem::create_directories(assets.Path() / "Levels");
        test::WriteFile(assets.Path() / "Levels" / "en.txt", levels);
        Resources::SetRoot(assets.Path());
        EngineContext::Current().Provide<ReviewPrompt>(&prompt);
        data.languageCode = "en";
        world.scene.AddSystem(tweens);
        popup.tr = &popupObject;
        popup.bgImage = &popupObject.AddComponent<Image>();
        popup.canvasGroup = &popupObject.AddComponent<CanvasGroup>();
        // Hidden from the outset, so ActiveSelf turning true can only mean that the popup was
        // opened.
        popupObject.SetActive(false);
        rateUs.SetLevelManager(&levelManager);
        rateUs.SetRateUsPopup(&popup);
    }
    ~RateUsTest() override {
        // tweens is declared after world and is destroyed before it, so the scene has to let go of
        // it first.
        world.scene.RemoveSystem(tweens);
        // The context was given a pointer to this fixture's prompt, which must not outlive the
        // test.
        EngineContext::Current().Reset();
    }

    // Left to the tests instead of the constructor, because saved progress, hasRated and
    // thresholds have to be in place before the components start.
    void Start() {
        levelManager.Init(data);
        rateUs.Init(data);
        world.scene.Start();
        world.Frames(1);
    }
    // Finishes the current level and waits out the delay; true when the popup opened.
    bool FinishLevel() {
        // Clears away a popup left open by the previous call, so the result speaks of this level
        // alone.
        popupObject.SetActive(false);
        levelManager.CompleteLevel(levelManager.CurrentLevel());
        // The clock runs 60 frames a second; the extra frame carries it past the end of the delay.
        world.Frames(static_cast<int>(RateUs::DelaySeconds * 60) + 1);
        return popupObject.ActiveSelf();
    }

    test::TempDir assets;
    RecordingReviewPrompt prompt;
    SaveData data;
    test::ManualScene world;
    TweenManager tweens{world.scene.GetTime()};
    LevelManager& levelManager = world.scene.CreateObject("Levels").AddComponent<LevelManager>();
    RateUs& rateUs = world.scene.CreateObject("RateUs").AddComponent<RateUs>();
    GameObject& popupObject = world.scene.CreateObject("RateUsPopup");
    Popup& popup = popupObject.AddComponent<Popup>();
};

TEST_F(RateUsTest, PopupAfterTheFirstAndSecondThresholdThenTheReviewAtTheThird) {
    Start();
    std::vector<int> popups;
    for (int finished = 1; finished <= 24; ++finished) {
        if (FinishLevel()) popups.push_back(finished);
        // The count must stay at one for levels 21 to 24 as well, so passing the third threshold
        // does not ask anew with each level.
        EXPECT_EQ(prompt.requests.size(), finished >= 20 ? 1u : 0u) << "after level " << finished;
    }
    EXPECT_EQ(popups, (std::vector<int>{3, 10}));
    EXPECT_EQ(prompt.requests, std::vector<bool>{true});  // the confirmation step is skipped
    EXPECT_TRUE(data.hasRated);
}

TEST_F(RateUsTest, OpensNothingBeforeTheDelayEnds) {
    // Levels count from 0, so completing index 2 makes three finished levels, which is the first
    // threshold.
    data.languagesProgress[0].currentLevel = 2;
    Start();
    levelManager.CompleteLevel(2);
    // Stops two frames short of the delay; the three frames further down then end one frame beyond
    // it.
    world.Frames(static_cast<int>(RateUs::DelaySeconds * 60) - 2);
    EXPECT_FALSE(popupObject.ActiveSelf());
    world.Frames(3);
    EXPECT_TRUE(popupObject.ActiveSelf());
}

TEST_F(RateUsTest, AfterTheReviewWasAskedNothingAsksAgain) {
    data.hasRated = true;
    data.languagesProgress[0].currentLevel = 2;
    Start();
    // Starting from index 2, these rounds take the finished count from 3 to 22 and so cross 3, 10
    // and 20.
    for (int i = 0; i < 20; ++i) EXPECT_FALSE(FinishLevel());
    EXPECT_TRUE(prompt.requests.empty());
}

TEST_F(RateUsTest, RatingFromThePopupEndsTheLaterAttempts) {
    data.languagesProgress[0].currentLevel = 2;
    Start();
    ASSERT_TRUE(FinishLevel());
    rateUs.OnClickRateNow();
    EXPECT_TRUE(data.hasRated);
    // The count goes from 3 to 21 here, past both remaining thresholds, and the one request is
    // that of the button itself.
    for (int i = 0; i < 18; ++i) EXPECT_FALSE(FinishLevel());
    EXPECT_EQ(prompt.requests.size(), 1u);
}

TEST_F(RateUsTest, ZeroThresholdsAreNeverMet) {
    // A zero switches its step off, so neither the popup nor the forced review comes up at any
    // count.
    rateUs.SetThresholds({0, 0, 0});
    Start();
    for (int i = 0; i < 24; ++i) EXPECT_FALSE(FinishLevel());
    EXPECT_TRUE(prompt.requests.empty());
}

TEST(RateUsConfigTest, ReadsThresholdsAndRefusesBadOnes) {
    std::string error;
    EXPECT_EQ(RateUsConfig::Parse(R"({"firstTryAfterLevel":2,"secondTryAfterLevel":5,"thirdTryAfterLevelForced":9})",
                                  error),
              (RateUsConfig{2, 5, 9}));
    // In turn: a missing key, a negative number, a string where a number belongs, and an array at
    // the top level.
    for (const char* bad : {R"({"firstTryAfterLevel":2,"secondTryAfterLevel":5})",
                            R"({"firstTryAfterLevel":-1,"secondTryAfterLevel":5,"thirdTryAfterLevelForced":9})",
                            R"({"firstTryAfterLevel":"3","secondTryAfterLevel":5,"thirdTryAfterLevelForced":9})", "[]"}) {
        // Emptied for each case, otherwise the message of an earlier failure would satisfy the
        // check.
        error.clear();
        EXPECT_FALSE(RateUsConfig::Parse(bad, error)) << bad;
        EXPECT_FALSE(error.empty()) << bad;
    }
}

// A row of five dark stars, wired up before the scene starts.
class RateUsStarsTest : public ::testing::Test {
protected:
    RateUsStarsTest() {
        world.scene.AddSystem(tweens);
        for (int i = 0; i < 5; ++i) {
            GameObject& star = row.CreateChild("Star" + std::to_string(i));
            star.SetActive(false);
            stars.stars.push_back(&star);
        }
        world.scene.Start();
    }
    ~RateUsStarsTest() override { world.scene.RemoveSystem(tweens); }

    std::vector<bool> Active() const {
        std::vector<bool> active;
        for (GameObject* star : stars.stars) active.push_back(star->ActiveSelf());
        return active;
    }
    // Stars whose pop-in has just started (scale still near 0).
    std::vector<int> Popping() const {
        // Gives star numbers counted from 1 and looks at hidden stars too.
        std::vector<int> popping;
        for (int i = 0; i < 5; ++i)
            if (stars.stars[static_cast<size_t>(i)]->transform.localScale.x < 0.5f) popping.push_back(i + 1);
        return popping;
    }

    test::ManualScene world;
    TweenManager tweens{world.scene.GetTime()};
    GameObject& row = world.scene.CreateObject("Row");
    RateUsStars& stars = row.AddComponent<RateUsStars>();
};

TEST_F(RateUsStarsTest, PopsInOnlyTheStarsNewlyLit) {
    stars.SetStars(3);
    world.Frames(30);  // past the 0.3 s pop-in
    stars.SetStars(5);
    world.Frames(1);
    EXPECT_EQ(Popping(), (std::vector<int>{4, 5}));
    world.Frames(30);
    EXPECT_FLOAT_EQ(stars.stars[4]->transform.localScale.x, 1.0f);
    // Setting the same count again must not replay the motion.
    stars.SetStars(5);
    EXPECT_TRUE(Popping().empty());
    stars.SetStars(2);
    EXPECT_EQ(Active(), (std::vector<bool>{true, true, false, false, false}));
    // Stars 3 to 5 are hidden by now, and hiding them must not shrink their scale, or they would
    // be listed here.
    EXPECT_TRUE(Popping().empty());
    EXPECT_EQ(stars.selectedCount, 2);
}

}  // namespace
}  // namespace tavrin
