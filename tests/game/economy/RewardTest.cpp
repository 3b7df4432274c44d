/*
 * Checks how a reward is paid into the wallet and which icon stands for it, using the save, wallet
 * and icon set-up of the economy world. Grant picks the balance by reward type, and one counter
 * listens to all three wallet events to catch a change to a wrong balance.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Log.h"
#include "game/economy/Icons.h"
#include "game/economy/Reward.h"
#include "tests/game/economy/EconomyTestWorld.h"

namespace tavrin::test {
namespace {

class RewardTest : public EconomyWorld {
protected:
    int changes = 0;
    // Declared after the counter, so the connections are released before the counter they write to
    // goes away.
    ScopedConnection<> coins{wallet.OnCoinsChanged, [this] { ++changes; }};
    ScopedConnection<> letters{wallet.OnHintLettersChanged, [this] { ++changes; }};
    ScopedConnection<> words{wallet.OnHintWordsChanged, [this] { ++changes; }};
};

TEST_F(RewardTest, GrantAddsToTheRewardsOwnBalanceOnly) {
    struct Case {
        Reward reward;
        int32_t coins, letters, words;
        int events;
    };
    const Case cases[] = {
        {{RewardType::HintWords, 2}, 300, 3, 2, 1},
        {{RewardType::HintLetters, 5}, 300, 8, 0, 1},
        {{RewardType::Coins, 150}, 450, 3, 0, 1},
        {{RewardType::Coins, 0}, 300, 3, 0, 0},
        {{RewardType::HintWords, -4}, 300, 3, 0, 0},
    };
    for (const Case& c : cases) {
        // A fresh record holds 300 coins, 3 letters and 0 words. It is assigned in place, so the
        // wallet keeps reading the same object; 150 coins then make 450.
        Data() = SaveData{};
        changes = 0;
        RewardExtensions::Grant(c.reward, &wallet);
        EXPECT_EQ(wallet.Coins(), c.coins);
        EXPECT_EQ(wallet.HintLetters(), c.letters);
        EXPECT_EQ(wallet.HintWords(), c.words);
        EXPECT_EQ(changes, c.events);
    }
}

TEST_F(RewardTest, UnknownTypeGrantsNothingWarnsAndHasNoIcon) {
    LogCapture log;
    // 7 matches none of the currencies, so Grant must reach its fallback.
    const Reward odd{static_cast<RewardType>(7), 50};
    RewardExtensions::Grant(odd, &wallet);
    EXPECT_EQ(changes, 0);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Unknown reward type: 7"));
    EXPECT_EQ(RewardExtensions::GetIcon(odd), nullptr);
}

TEST_F(RewardTest, EachCurrencyHasItsOwnShippedIcon) {
    EXPECT_EQ(RewardExtensions::GetIcon({RewardType::Coins, 1}), Icons::CoinIcon());
    EXPECT_EQ(RewardExtensions::GetIcon({RewardType::HintLetters, 1}), Icons::HintLetterIcon());
    EXPECT_EQ(RewardExtensions::GetIcon({RewardType::HintWords, 1}), Icons::HintWordIcon());
    EXPECT_NE(Icons::CoinIcon(), nullptr);
    EXPECT_NE(Icons::HintLetterIcon(), Icons::HintWordIcon());
}

}  // namespace
}  // namespace tavrin::test
