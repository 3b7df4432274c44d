/*
 * Follows a rewarded advert from the button press to the payout, for the reward box and for a
 * plain advert button. The order is the same throughout: load an advert, press, run a frame so it
 * is shown, then report a reward, a close or a failure and run more frames so the outcome arrives.
 * The tests then check that the save data changed exactly once or not at all, and that the button
 * is ready again.
 */
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "game/core/SaveData.h"
#include "game/economy/RewardBoxService.h"
#include "game/economy/RewardBoxUI.h"
#include "game/economy/WalletService.h"
#include "game/services/RewardedAdButton.h"
#include "tests/game/services/AdsTestScene.h"

namespace tavrin {
namespace {

using test::AdsTestScene;

// The wallet and reward box belong to the scene and are only pointed to here. Both work directly
// on data, so tests can alter the save and read results from it, and the struct has to stay where
// it was built.
struct Economy {
    explicit Economy(AdsTestScene& t) {
        wallet = &t.s.scene.CreateObject("Wallet").AddComponent<WalletService>();
        wallet->Init(data);
        box = &t.s.scene.CreateObject("Box").AddComponent<RewardBoxService>();
        box->rewards = {{RewardType::Coins, 50}, {RewardType::HintLetters, 1}, {RewardType::Coins, 100},
                        {RewardType::HintWords, 1}, {RewardType::Coins, 200}};
        box->Init(data, wallet);
    }
    SaveData data;
    WalletService* wallet;
    RewardBoxService* box;
};

// A button that pays two letter hints for a watched advert.
RewardedAdButton& MakeAdButton(AdsTestScene& t, Economy& economy) {
    GameObject& object = t.s.scene.CreateObject("AdButton");
    auto& ad = object.AddComponent<RewardedAdButton>();
    ad.button = &object.AddComponent<Button>();
    ad.walletService = economy.wallet;
    ad.reward = {RewardType::HintLetters, 2};
    return ad;
}

TEST(RewardBoxUI, ARewardCallbackTwiceClaimsOneStep) {
    AdsTestScene t;
    t.StartInitialized();
    Economy economy(t);
    GameObject& screen = t.s.scene.CreateObject("RewardBoxScreen");
    auto& watch = t.s.scene.CreateObject("Watch", &screen).AddComponent<Button>();
    auto& ui = screen.AddComponent<RewardBoxUI>();
    ui.rewardBox = economy.box;
    ui.watchAdButton = &watch;
    auto ad = t.LoadAdvert();
    ui.OnWatchAdPressed();
    t.s.Frames(1);
    ASSERT_TRUE(ad->Shown());
    ad->EarnReward();
    // A repeated callback for the same viewing must not count: a second claim would bring
    // ClaimedCount to 2 and pay out the hint letter as well.
    ad->EarnReward();
    ad->Close();
    // A full second, which gives a late second claim time to show itself.
    t.s.Frames(60);
    EXPECT_EQ(economy.box->ClaimedCount(), 1);
    EXPECT_EQ(economy.data.coins, SaveData{}.coins + 50);
    EXPECT_FALSE(ui.AdInProgress());
}

TEST(RewardBoxService, TheLadderReadsClampedAndStartsAgainOnANewDay) {
    AdsTestScene t;
    Economy economy(t);
    RewardBoxService& box = *economy.box;
    // An index on either side of the ladder gives an empty reward.
    EXPECT_EQ(box.GetRewardAt(-1), Reward{});
    EXPECT_EQ(box.GetRewardAt(box.RewardCount()), Reward{});
    // A stored count beyond the five steps reads as a finished ladder.
    economy.data.rewardBoxClaimedCount = 99;
    EXPECT_TRUE(box.IsComplete());
    EXPECT_FALSE(box.CanClaimNext());
    int changes = 0;
    ScopedConnection<> counted(box.OnChanged, [&] { ++changes; });
    // With an old date stored, the next read starts the ladder over: the count falls from 99 to 0
    // and the first reward is offered. Both reads together announce one change.
    economy.data.rewardBoxDateUtc = "2000-01-01";
    EXPECT_EQ(box.PeekNextReward(), (Reward{RewardType::Coins, 50}));
    EXPECT_EQ(box.ClaimedCount(), 0);
    EXPECT_EQ(changes, 1);
}

TEST(RewardedAdButton, ARewardArrivingAfterTheButtonIsGoneTouchesNothing) {
    AdsTestScene t;
    t.StartInitialized();
    Economy economy(t);
    RewardedAdButton& ad = MakeAdButton(t, economy);
    GameObject& object = ad.Owner();
    auto advert = t.LoadAdvert();
    const int32_t before = economy.wallet->HintLetters();
    ad.OnClick();
    t.s.Frames(1);
    ASSERT_TRUE(advert->Shown());
    t.s.scene.Destroy(object);
    // Lets the destruction go through while the advert is still open; ad must not be used after
    // this.
    t.s.Frames(1);
    advert->EarnReward();
    advert->Close();
    t.s.Frames(3);
    EXPECT_EQ(economy.wallet->HintLetters(), before);
}

TEST(RewardedAdButton, RewardThenCloseGrantsOnceAndAFailureReturnsToIdle) {
    AdsTestScene t;
    t.StartInitialized();
    Economy economy(t);
    RewardedAdButton& ad = MakeAdButton(t, economy);
    auto advert = t.LoadAdvert();
    const int32_t before = economy.wallet->HintLetters();
    ad.OnClick();
    t.s.Frames(1);
    ad.OnClick();  // while the advert is on screen: ignored
    advert->EarnReward();
    advert->Close();
    t.s.Frames(3);
    EXPECT_EQ(economy.wallet->HintLetters(), before + 2);
    EXPECT_FALSE(ad.AdRequestInFlight());
    // The second round checks the failure path, where both flags have to clear although no reward
    // or close arrives.
    advert = t.LoadAdvert();
    ad.OnClick();
    t.s.Frames(1);
    advert->FailToPresent();
    t.s.Frames(3);
    EXPECT_FALSE(ad.AdRequestInFlight());
    EXPECT_FALSE(ad.Loading());
}

}  // namespace
}  // namespace tavrin
