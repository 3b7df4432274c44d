/*
 * Tests the parsers for the economy's JSON files and then the shipped files themselves. Parse
 * turns text into a config or fails with a message naming the faulty entry, and Load wraps it,
 * falling back to built-in defaults with a warning. The first tests feed Parse bad and good text,
 * the next point Resources at a temporary folder to see Load fall back, and the last load the real
 * assets and check limits the game's balance depends on. The resource root is global, so fixtures
 * that change it set it themselves.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "game/economy/DailyQuestConfig.h"
#include "game/economy/DailyRewardsConfig.h"
#include "game/economy/RewardedHintsConfig.h"
#include "game/economy/ShopConfig.h"
#include "tests/support/TestSupport.h"

namespace tavrin {
namespace {

TEST(EconomyConfig, BadQuestFilesNameTheEntryAtFault) {
    struct Case {
        const char* json;
        const char* error;
    };
    // Each entry pairs a bad file with the exact message expected. Reading stops at the first
    // fault: the "Dance" quest also lacks a reward, but its type is what gets reported, and the
    // entry with an empty id is reported for the id. A target of 0, 2.5 or 4294967296 (2 to the
    // 32nd, too big for int32_t) gets the same message.
    const Case cases[] = {
        {R"({"questsPerDay": 3, "pool": [)", "not valid JSON"},
        {R"([1, 2])", "the file must be an object"},
        {R"({"pool": []})", "questsPerDay is missing"},
        {R"({"questsPerDay": -1, "pool": []})", "questsPerDay must be a whole number from 0 up"},
        {R"({"questsPerDay": 3, "pool": {}})", "pool must be a list"},
        {R"({"questsPerDay": 3, "pool": [{"id": "a", "type": "WinLevels", "target": 0,
             "reward": {"type": "Coins", "amount": 5}}]})",
         "pool[0].target must be a whole number from 1 up"},
        {R"({"questsPerDay": 3, "pool": [{"id": "a", "type": "WinLevels", "target": 2,
             "reward": {"type": "Coins", "amount": 5}}, {"id": "b", "type": "Dance", "target": 1}]})",
         "pool[1].type \"Dance\" is not a quest type"},
        {R"({"questsPerDay": 3, "pool": [{"id": "a", "type": "WinLevels", "target": 2,
             "reward": {"type": "Gems", "amount": 5}}]})",
         "pool[0].reward.type \"Gems\" is not Coins, HintLetters or HintWords"},
        {R"({"questsPerDay": 3, "pool": [{"id": "a", "type": "WinLevels", "target": 2.5,
             "reward": {"type": "Coins", "amount": 5}}]})",
         "pool[0].target must be a whole number from 1 up"},
        {R"({"questsPerDay": 3, "pool": [{"id": "a", "type": "WinLevels", "target": 4294967296,
             "reward": {"type": "Coins", "amount": 5}}]})",
         "pool[0].target must be a whole number from 1 up"},
        {R"({"questsPerDay": 3, "pool": [{"id": "a", "type": "WinLevels", "target": 1, "reward": {"type": "Coins",
             "amount": 5}}, {"id": "a", "type": "UseWordHint", "target": 1, "reward": {"type": "Coins", "amount": 1}}]})",
         "pool[1].id \"a\" is used twice"},
        {R"({"questsPerDay": 3, "pool": [{"id": "", "type": "WinLevels", "target": 1}]})",
         "pool[0].id must be a non-empty text"},
    };
    for (const Case& c : cases) {
        // Declared inside the loop, so a message from an earlier case cannot satisfy a later one.
        std::string error;
        EXPECT_FALSE(DailyQuestConfig::Parse(c.json, error));
        EXPECT_EQ(error, c.error);
    }
}

TEST(EconomyConfig, BadCycleAndShopFilesNameTheEntryAtFault) {
    std::string error;
    // The file may not hold an empty cycle, although the rewards service can cope with one.
    EXPECT_FALSE(DailyRewardsConfig::Parse(R"({"cycle": []})", error));
    EXPECT_EQ(error, "cycle must hold at least one reward");
    // The first reward is valid, so the message must carry index 1, counted from zero.
    EXPECT_FALSE(DailyRewardsConfig::Parse(R"({"cycle": [{"type": "Coins", "amount": 1}, {"type": "Coins"}]})", error));
    EXPECT_EQ(error, "cycle[1].amount is missing");
    // Buying coins with coins is refused: a shop item has to give hints.
    EXPECT_FALSE(ShopConfig::Parse(R"({"items": [{"id": "x", "reward": {"type": "Coins", "amount": 9}, "hintCost": 1}]})", error));
    EXPECT_EQ(error, "items[0].reward must be hint letters or hint words");
    // Negative prices are refused but 0 is allowed, which fits the buy button's handling of a free
    // item.
    EXPECT_FALSE(ShopConfig::Parse(R"({"items": [{"id": "x", "reward": {"type": "HintWords", "amount": 1}, "hintCost": -5}]})", error));
    EXPECT_EQ(error, "items[0].hintCost must be a whole number from 0 up");
}

// Each offer's badge flies into its own hint button, so an offer of the other currency or of coins is refused.
TEST(EconomyConfig, RewardedHintsKeepEachOfferToItsCurrency) {
    // These are pieces of an object without the outer braces. The files below are joined from
    // them, so each bad file differs from a valid one in a single part.
    const std::string letters = R"("offerLetters": {"type": "HintLetters", "amount": 3})";
    const std::string words = R"("offerWords": {"type": "HintWords", "amount": 1})";
    std::string error;
    const auto good = RewardedHintsConfig::Parse(
        "{" + letters + ", " + words + R"(, "shop": [{"type": "HintWords", "amount": 2}]})", error);
    ASSERT_TRUE(good) << error;
    EXPECT_EQ(good->offerLetters, (Reward{RewardType::HintLetters, 3}));
    EXPECT_EQ(good->shop, (std::vector<Reward>{{RewardType::HintWords, 2}}));
    // The amount is fine and HintWords is a known type; it fails because this offer is tied to
    // letters.
    EXPECT_FALSE(RewardedHintsConfig::Parse(
        R"({"offerLetters": {"type": "HintWords", "amount": 3}, )" + words + R"(, "shop": []})", error));
    EXPECT_EQ(error, "offerLetters.type must be HintLetters");
    // The shop list accepts either kind of hint, so the message names both, unlike the one for a
    // single offer.
    EXPECT_FALSE(RewardedHintsConfig::Parse(
        "{" + letters + ", " + words + R"(, "shop": [{"type": "Coins", "amount": 5}]})", error));
    EXPECT_EQ(error, "shop[0] must be hint letters or hint words");
}

class EconomyConfigFiles : public ::testing::Test {
protected:
    void SetUp() override { Resources::SetRoot(dir.Path()); }
    // Tests that run later in the same process would otherwise look for assets in a deleted
    // folder.
    void TearDown() override { Resources::SetRoot(test::AssetsDir()); }
    test::TempDir dir;
};

TEST_F(EconomyConfigFiles, MissingOrBadFileFallsBackToTheDefaultsWithOneLine) {
    // Starts before the first Load, so the line count at the end covers both fallbacks. The folder
    // is still empty here, which gives the missing-file case first.
    LogCapture log;
    EXPECT_EQ(DailyRewardsConfig::Load().cycle, DailyRewardsConfig::Defaults().cycle);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Config/daily_rewards.json: file not found; using built-in defaults."));
    std::filesystem::create_directories(dir.Path() / "Config");
    const auto file = dir.Path() / "Config" / "shop.json";
    // Valid JSON with an incomplete item, so this Load finds the file and fails in Parse. Its
    // warning gives the full path, while the missing file was named by its path inside the
    // resource root.
    test::WriteFile(file, R"({"items": [{"id": "x"}]})");
    EXPECT_EQ(ShopConfig::Load().items, ShopConfig::Defaults().items);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, file.string() + ": items[0].reward is missing; using built-in defaults."));
    EXPECT_EQ(log.Lines().size(), 2u);
}

// The shipped designer data: loads cleanly and keeps to what the game relies on.
class ShippedConfig : public ::testing::Test {
protected:
    void SetUp() override { Resources::SetRoot(test::AssetsDir()); }
    // A member, so capturing begins before the test body loads anything.
    LogCapture log;
};

TEST_F(ShippedConfig, QuestPoolCoversEveryPlayTypeWithTargetsForOneDay) {
    const DailyQuestConfig config = DailyQuestConfig::Load();
    // Falling back to the defaults writes a warning, so an empty log shows that the values checked
    // below came from the shipped file.
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_EQ(config.questsPerDay, 3);
    EXPECT_GE(config.questPool.pool.size(), 10u);
    std::set<QuestType> types;
    for (const QuestDefinition& quest : config.questPool.pool) {
        types.insert(quest.type);
        // Trophies come several per win, hence the higher limit: 140 over ten wins is 14 a win.
        // The other types are held to 10.
        const int32_t dayLimit = quest.type == QuestType::EarnTrophies ? 140 : 10;  // about ten wins a day
        EXPECT_LE(quest.target, dayLimit) << quest.id;
        EXPECT_GT(quest.reward.amount, 0) << quest.id;
    }
    // Compared as a whole set, so the test fails if a listed type has no quest or if the pool
    // gains a type not listed here.
    EXPECT_EQ(types, (std::set<QuestType>{QuestType::WinLevels, QuestType::UseLetterHint, QuestType::UseWordHint,
                                          QuestType::EarnTrophies, QuestType::WatchAds,
                                          QuestType::WinWithoutMistakes}));
}

TEST_F(ShippedConfig, CycleHasSevenDaysAndShopPacksCostOneToThreeWins) {
    EXPECT_EQ(DailyRewardsConfig::Load().cycle.size(), 7u);
    const ShopConfig shop = ShopConfig::Load();
    // Checked after both loads, so it covers the reward cycle as well as the shop.
    EXPECT_TRUE(log.Lines().empty());
    std::set<RewardType> sold;
    for (const ShopItem& item : shop.items) {
        sold.insert(item.reward.type);
        EXPECT_GE(item.hintCost, 100) << item.id;  // a win pays 100 to 199
        // The upper limit is 597, three of the best-paid wins; the lower one is the smallest pay
        // for a single win.
        EXPECT_LE(item.hintCost, 3 * 199) << item.id;
    }
    // Both kinds of hint must be on sale, and nothing else may be.
    EXPECT_EQ(sold, (std::set<RewardType>{RewardType::HintLetters, RewardType::HintWords}));
}

}  // namespace
}  // namespace tavrin
