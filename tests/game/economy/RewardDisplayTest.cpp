/*
 * Drives the reward popup and the flying hint badge on real scene objects, with the economy world
 * supplying icon sprites, recorded sounds and haptics, and time that tests step with Seconds. The
 * popup tests hand over a list of rewards and read the slots back. The badge tests build an
 * inactive holder, fill in its fields and then activate it, after which the pool of copies is
 * there to be played. Each Play takes the next copy in turn, so most badge checks follow one copy
 * through its sequence or through its reuse.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/economy/HintGrantedAnimation.h"
#include "game/economy/Icons.h"
#include "game/economy/RewardsGetUI.h"
#include "game/ui/Popup.h"
#include "tests/game/economy/EconomyTestWorld.h"

namespace tavrin::test {
namespace {

// A popup of three slots, each an object with an icon and an amount label.
class RewardsGetUITest : public EconomyWorld {
protected:
    // The three vectors run in parallel: entry i of each belongs to slot i, so they must be filled
    // together and in the same order.
    RewardsGetUITest() {
        for (int i = 0; i < 3; ++i) {
            GameObject& slot = popupObject.CreateChild("RewardSlot_" + std::to_string(i));
            ui.rewardItems.push_back(&slot);
            ui.rewardIcons.push_back(&slot.CreateChild("Icon").AddComponent<Image>());
            ui.rewardAmounts.push_back(&slot.CreateChild("Amount").AddComponent<Text>());
        }
        ui.popup = &popupObject.AddComponent<Popup>();
        // Starts hidden, so the later ActiveSelf checks show that ShowRewards opened it.
        popupObject.SetActive(false);
    }
    std::vector<bool> Shown() const {
        std::vector<bool> shown;
        for (GameObject* slot : ui.rewardItems) shown.push_back(slot->ActiveSelf());
        return shown;
    }

    // Both members are initialised before the constructor body, which relies on them to build the
    // slots.
    GameObject& popupObject = root.CreateChild("RewardsPopup");
    RewardsGetUI& ui = root.CreateChild("Rewards").AddComponent<RewardsGetUI>();
};

TEST_F(RewardsGetUITest, ShowsOneSlotPerRewardOpensThePopupAndPlaysTheSound) {
    const Reward rewards[] = {{RewardType::HintWords, 2}};
    ui.ShowRewards(rewards);
    EXPECT_EQ(Shown(), (std::vector<bool>{true, false, false}));
    EXPECT_EQ(ui.rewardAmounts[0]->GetText(), "2");
    EXPECT_EQ(ui.rewardIcons[0]->GetSprite(), Icons::HintWordIcon());
    EXPECT_TRUE(popupObject.ActiveSelf());
    // The order matters here: the popup's own opening sound comes first, then the reward sound.
    EXPECT_EQ(Sounds(), (std::vector<std::string>{"popup_open", "reward_get"}));
}

// An empty list still opens the popup. The first call leaves all slots hidden, so the second also
// proves that slots are switched back on; of four rewards the last is dropped, and the third label
// reads 3.
TEST_F(RewardsGetUITest, EmptyListHidesEverySlotAndMoreRewardsThanSlotsShowTheFirst) {
    ui.ShowRewards({});
    EXPECT_EQ(Shown(), (std::vector<bool>{false, false, false}));
    EXPECT_TRUE(popupObject.ActiveSelf());
    const Reward four[] = {{RewardType::Coins, 1}, {RewardType::Coins, 2}, {RewardType::Coins, 3}, {RewardType::Coins, 4}};
    ui.ShowRewards(four);
    EXPECT_EQ(Shown(), (std::vector<bool>{true, true, true}));
    EXPECT_EQ(ui.rewardAmounts[2]->GetText(), "3");
}

// A badge template under the canvas and a factory that builds the same shape, as app/ does.
class HintGrantedAnimationTest : public EconomyWorld {
protected:
    // Template and copies come from this one function, so they share the same children. The x of
    // 40 is deliberately not zero, which lets a test see that the animation keeps the template's
    // x.
    static GameObject& Badge(GameObject& parent, std::string name) {
        GameObject& badge = parent.CreateChild(std::move(name));
        badge.rect.anchoredPosition = {40, 0};
        badge.AddComponent<CanvasGroup>();
        badge.CreateChild("Icon").AddComponent<Image>();
        badge.CreateChild("Amount").AddComponent<Text>();
        return badge;
    }
    // The holder stays inactive until the template, pool size and factory are set, because
    // activating it is what builds the pool from them. Tests can read the pooled lists as soon as
    // this returns, without stepping a frame.
    HintGrantedAnimation& Make(int poolSize) {
        GameObject& holder = root.CreateChild("HintBadges");
        holder.SetActive(false);
        auto& anim = holder.AddComponent<HintGrantedAnimation>();
        anim.hintRect = &Badge(holder, "HintBadge");
        anim.poolSize = poolSize;
        anim.badgeFactory = [](GameObject& parent) -> GameObject& { return Badge(parent, "copy"); };
        holder.SetActive(true);
        return anim;
    }
};

TEST_F(HintGrantedAnimationTest, BadgeRisesHoldsAndFlies0ffThenHides) {
    HintGrantedAnimation& anim = Make(5);
    ASSERT_EQ(anim.pooledRects.size(), 5u);
    EXPECT_FALSE(anim.templateGO->ActiveSelf());
    // The factory calls each one "copy", so this name shows that the pool renames them after the
    // template plus the index.
    EXPECT_EQ(anim.pooledRects[4]->Name(), "HintBadge_Pooled_4");
    anim.Play({RewardType::HintLetters, 3});
    GameObject& badge = *anim.pooledRects[0];
    EXPECT_TRUE(badge.ActiveSelf());
    EXPECT_EQ(anim.pooledTexts[0]->GetText(), "+3");
    EXPECT_EQ(anim.pooledImages[0]->GetSprite(), Icons::HintLetterIcon());
    // Play puts the badge at its start at once: y is -100, x is kept from the template and the
    // scale is zero.
    EXPECT_EQ(badge.rect.anchoredPosition, (Vec2{40, -100}));
    EXPECT_EQ(badge.transform.localScale.x, 0);
    EXPECT_EQ(Sounds(), std::vector<std::string>{"hint_granted"});
    EXPECT_EQ(haptics.calls.back(), (RecordingHapticsBridge::Call{"notification", int32_t{0}}));
    // By 0.45 s the badge has risen from -100 to -150 and stands at full size and opacity. A
    // further 0.9 s, 1.35 s in all, takes it through the hold and the flight to -700, where it is
    // faded out and switched off.
    Seconds(0.45);
    EXPECT_FLOAT_EQ(badge.rect.anchoredPosition.y, -150);
    EXPECT_FLOAT_EQ(anim.pooledCanvasGroups[0]->alpha, 1);
    EXPECT_FLOAT_EQ(badge.transform.localScale.x, 1);
    Seconds(0.9);
    EXPECT_FALSE(badge.ActiveSelf());
    EXPECT_FLOAT_EQ(badge.rect.anchoredPosition.y, -700);
    EXPECT_FLOAT_EQ(anim.pooledCanvasGroups[0]->alpha, 0);
}

TEST_F(HintGrantedAnimationTest, SixthBadgeReusesTheFirstCopyCuttingItShort) {
    HintGrantedAnimation& anim = Make(5);
    // Five plays use copies 0 to 4 and bring the next index back to 0, whose sequence is still
    // running after half a second.
    for (int i = 0; i < 5; ++i) anim.Play({RewardType::HintWords, i + 1});
    Seconds(0.5);
    GameObject& first = *anim.pooledRects[0];
    bool endedBeforeRestart = false;
    // Runs when the old sequence completes. Finding y at -700 shows that the interrupted sequence
    // is taken to its end position before the copy restarts at -100.
    anim.sequences[0].OnComplete([&] { endedBeforeRestart = first.rect.anchoredPosition.y == -700; });
    anim.Play({RewardType::HintWords, 6});
    EXPECT_TRUE(endedBeforeRestart);
    EXPECT_EQ(anim.pooledTexts[0]->GetText(), "+6");
    EXPECT_TRUE(first.ActiveSelf());
    EXPECT_EQ(first.rect.anchoredPosition.y, -100);
    // Six plays over five copies leave the index at 1, and the pool has not grown.
    EXPECT_EQ(anim.nextIndex, 1);
    EXPECT_EQ(anim.pooledRects.size(), 5u);
    Seconds(HintGrantedAnimation::SequenceSeconds + 0.1);
    for (GameObject* badge : anim.pooledRects) EXPECT_FALSE(badge->ActiveSelf());
}

TEST_F(HintGrantedAnimationTest, NonPositivePoolSizeKeepsOneCopyForEveryBadge) {
    // A size below one is raised to one. The index then wraps from 0 to 0, and the second badge
    // overwrites the text of the first.
    for (int size : {0, -3}) {
        HintGrantedAnimation& anim = Make(size);
        ASSERT_EQ(anim.pooledRects.size(), 1u);
        anim.Play({RewardType::HintLetters, 1});
        anim.Play({RewardType::HintLetters, 2});
        EXPECT_EQ(anim.nextIndex, 0);
        EXPECT_EQ(anim.pooledTexts[0]->GetText(), "+2");
    }
}

TEST_F(HintGrantedAnimationTest, WithoutATemplateNothingIsBuiltAndPlayIsHarmless) {
    GameObject& holder = root.CreateChild("Empty");
    auto& anim = holder.AddComponent<HintGrantedAnimation>();
    EXPECT_TRUE(anim.pooledRects.empty());
    // With no pool to draw from, Play stops before the sound as well.
    anim.Play({RewardType::HintLetters, 1});
    EXPECT_TRUE(Sounds().empty());
}

}  // namespace
}  // namespace tavrin::test
