/*
 * Checks the rewarded advert flow with recording SDKs that answer when the test tells them to. The
 * order is consent, SDK start, load and show, with a new load after a close or a failed show; a
 * failed start or load is tried again after a wait. Answers take effect in the next frame, so most
 * steps are an answer followed by Frames(1).
 */
#include "game/services/AdMobService.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "tests/game/services/AdsTestScene.h"

namespace tavrin {
namespace {

using test::AdsTestScene;

// Answers the waiting load with no fill and returns the game seconds until the retry asks again.
double FailedLoadRetrySeconds(AdsTestScene& t) {
    EXPECT_TRUE(t.sdk.AnswerLoad(false));
    t.s.Frames(1);  // the answer is handled and the retry scheduled
    const double handled = t.Now();
    const int calls = t.sdk.LoadCalls();
    // At 60 frames a second this gives up after 40 seconds, beyond the longest expected wait of
    // 32, so a retry that never comes fails the comparison and does not hang the test.
    for (int i = 0; i < 60 * 40 && t.sdk.LoadCalls() == calls; ++i) t.s.Frames(1);
    return t.Now() - handled;
}

TEST(AdMobService, FailedLoadsBackOffDoublingToTheCapAndASuccessResetsIt) {
    AdsTestScene t;
    AdMobService& ads = t.StartInitialized();
    // The wait doubles from 2 seconds and stays at 32. A retry can fire only on a frame, hence the
    // tolerance of one and a half frames.
    for (double expected : {2.0, 4.0, 8.0, 16.0, 32.0, 32.0})
        EXPECT_NEAR(FailedLoadRetrySeconds(t), expected, 1.5 / 60) << "retry after " << expected;
    auto ad = t.LoadAdvert();
    ASSERT_TRUE(ads.CanShowRewarded());
    ads.ShowRewarded(nullptr, nullptr, nullptr);
    ad->Close();  // the close reloads
    t.s.Frames(1);
    // Without the reset by the successful load, this wait would be 32 seconds again.
    EXPECT_NEAR(FailedLoadRetrySeconds(t), 2.0, 1.5 / 60);
}

TEST(AdMobService, ShowReportsWhyNothingCanBeShown) {
    AdsTestScene t;
    AdMobService& ads = t.Start();
    std::vector<std::string> failures;
    auto onFail = [&](const std::string& reason) { failures.push_back(reason); };
    ads.ShowRewarded(nullptr, nullptr, onFail);
    // A show before the SDK has started reports its reason but asks for no load.
    EXPECT_EQ(t.sdk.LoadCalls(), 0);
    t.consent.AnswerUpdate();
    t.s.Frames(1);
    t.sdk.AnswerInit(true);
    t.s.Frames(1);
    ASSERT_EQ(t.sdk.LoadCalls(), 1);
    // The first load is still unanswered, so this show fails and asks for another.
    ads.ShowRewarded(nullptr, nullptr, onFail);
    EXPECT_EQ(t.sdk.LoadCalls(), 2);  // at once, without waiting for a retry
    EXPECT_EQ(failures, (std::vector<std::string>{"AdMob not initialized", "Rewarded not ready"}));
}

TEST(AdMobService, TheReloadStartsBeforeTheCallerHearsOfTheClose) {
    AdsTestScene t;
    AdMobService& ads = t.StartInitialized();
    auto ad = t.LoadAdvert();
    int rewards = 0;
    std::optional<bool> canShowInClosed;
    // Readiness is read inside the closed callback. The new load is asked for but unanswered, so
    // it must be false; true would mean the advert just shown still counted as ready.
    ads.ShowRewarded([&] { ++rewards; }, [&] { canShowInClosed = ads.CanShowRewarded(); }, nullptr);
    ad->EarnReward();
    ad->Close();
    t.s.Frames(1);
    EXPECT_EQ(rewards, 1);
    ASSERT_TRUE(canShowInClosed.has_value());
    EXPECT_FALSE(*canShowInClosed);
    EXPECT_TRUE(ad->Destroyed());
}

TEST(AdMobService, AFailureToPresentReloadsThenTellsTheCaller) {
    AdsTestScene t;
    AdMobService& ads = t.StartInitialized();
    auto ad = t.LoadAdvert();
    // Compared with the count seen inside the failure callback, which shows that the reload was
    // asked for before the callback ran.
    const int loadsBefore = t.sdk.LoadCalls();
    std::vector<std::string> failures;
    int loadsSeenInFail = 0;
    ads.ShowRewarded(nullptr, nullptr, [&](const std::string& reason) {
        failures.push_back(reason);
        loadsSeenInFail = t.sdk.LoadCalls();
    });
    ad->FailToPresent();
    t.s.Frames(1);
    EXPECT_EQ(failures, (std::vector<std::string>{"Rewarded failed to show"}));
    EXPECT_EQ(loadsSeenInFail, loadsBefore + 1);
}

TEST(AdMobService, AnswersFromAnotherThreadChangeNothingUntilTheNextFrame) {
    AdsTestScene t;
    AdMobService& ads = t.Start();
    // The join ends the SDK's thread before the test goes on, so the results depend on frames and
    // not on thread timing.
    std::thread([&] { t.consent.AnswerUpdate(); }).join();
    t.s.Frames(1);
    std::thread([&] { t.sdk.AnswerInit(true); }).join();
    EXPECT_FALSE(ads.IsInitialized());
    t.s.Frames(1);
    EXPECT_TRUE(ads.IsInitialized());
    std::thread([&] { t.sdk.AnswerLoad(true); }).join();
    EXPECT_FALSE(ads.CanShowRewarded());
    t.s.Frames(1);
    EXPECT_TRUE(ads.CanShowRewarded());
}

TEST(AdMobService, DeclinedConsentStillStartsTheSdkWithCollectionOff) {
    AdsTestScene t;
    t.consent.canRequestAds = false;
    AdMobService& ads = t.Start();
    t.consent.AnswerUpdate();  // not allowed yet: the form is asked for
    // No frame runs between the two answers, so the form must be asked for directly from the
    // first. canRequestAds stays false throughout, yet the SDK is started.
    EXPECT_TRUE(t.consent.AnswerForm());
    t.s.Frames(1);
    EXPECT_TRUE(ads.ConsentReady());
    EXPECT_EQ(t.sdk.InitCalls(), 1);
    EXPECT_FALSE(t.consent.underAgeTag);
    EXPECT_EQ(t.sdk.contentRating, "T");
}

TEST(AdMobService, ASecondInstanceRemovesItselfAndAStartWithoutStatusRetries) {
    AdsTestScene t;
    AdMobService& first = t.Start();
    t.s.scene.CreateObject("Second").AddComponent<AdMobService>();
    t.s.Frames(1);
    EXPECT_EQ(AdMobService::I, &first);
    // The whole second object is gone, not just its component, and the shared pointer still names
    // the first.
    EXPECT_EQ(t.s.scene.Find("Second"), nullptr);
    t.consent.AnswerUpdate();
    t.s.Frames(1);
    t.sdk.AnswerInit(false);
    t.s.Frames(1);
    EXPECT_FALSE(first.IsInitialized());
    // Runs just past two seconds, by when the start must have been tried again.
    t.s.RunUntil(t.s.scene.GetTime().realtimeSinceStartup + 2.1);
    EXPECT_TRUE(t.consent.AnswerUpdate());  // the whole start again, consent first
}

}  // namespace
}  // namespace tavrin
