/*
 * Checks the rank service against a real save, wallet and statistics: added trophies raise two
 * counters and open tiers, and a claim pays waiting tiers and moves the claimed index up. Names
 * take another path: the localisation service loads a language, and the ranks take their names
 * from it if the number of pieces fits the ladder. The start-up test runs that hand-over through
 * GameBootstrap.
 */
#include "game/progression/RankService.h"

#include <gtest/gtest.h>

#include <limits>

#include "engine/core/Log.h"
#include "game/core/GameBootstrap.h"
#include "game/core/SaveData.h"
#include "tests/game/localization/LocalizationTestSupport.h"
#include "tests/game/progression/ProgressionTestWorld.h"

namespace tavrin {
namespace {

class RankServiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        changed = p.ranks->OnChanged.Subscribe([this] { ++changes; });
        // Writes out whatever building the world marked, so later calls report only what the test
        // itself changed.
        p.MarkedDirty();
    }
    test::ProgressionWorld p;
    int changes = 0;
    ConnectionId changed = 0;
};

TEST_F(RankServiceTest, TrophiesCountInTheStatisticsAndMarkTheSave) {
    int statsChanges = 0;
    p.stats->OnPlayerStatsChanged.Subscribe([&] { ++statsChanges; });
    p.ranks->AddTrophies(12);
    EXPECT_EQ(p.Data().trophies, 12);
    EXPECT_EQ(p.Data().playerStats.totalTrophiesEarned, 12);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(statsChanges, 1);
    EXPECT_TRUE(p.MarkedDirty());
    // 12 trophies lie between tier 1 at 10 and tier 2 at 20.
    EXPECT_EQ(p.ranks->GetCurrentRankTierIndex(), 1);
}

TEST_F(RankServiceTest, NonPositiveTrophiesChangeNothing) {
    p.ranks->AddTrophies(0);
    p.ranks->AddTrophies(-5);
    EXPECT_EQ(p.Data().trophies, 0);
    EXPECT_EQ(changes, 0);
    EXPECT_FALSE(p.MarkedDirty());
}

TEST_F(RankServiceTest, TrophiesAndTheirStatisticStopAtTheLargestCount) {
    constexpr int32_t Max = std::numeric_limits<int32_t>::max();
    p.Data().trophies = Max - 3;
    p.Data().playerStats.totalTrophiesEarned = Max - 1;
    // The sums would pass the limit by 11 and by 13. The counters start at different distances
    // from it, so each must be capped by itself, before a signed overflow can happen.
    p.ranks->AddTrophies(14);
    EXPECT_EQ(p.Data().trophies, Max);
    EXPECT_EQ(p.Data().playerStats.totalTrophiesEarned, Max);
}

TEST_F(RankServiceTest, FiveWaitingTiersTakeTwoClaims) {
    // Written straight into the save, which raises no event, so the two changes counted below come
    // from the claims alone.
    p.Data().trophies = 40;  // tiers 0 to 4 reached, nothing claimed
    EXPECT_TRUE(p.ranks->HasUnclaimedRankRewards());
    const int32_t coins = p.wallet->Coins();

    const std::vector<Reward> first = p.ranks->ClaimAllRankRewards();
    EXPECT_EQ(first, (std::vector<Reward>{{RewardType::Coins, 1}, {RewardType::Coins, 2}, {RewardType::Coins, 3}}));
    // Claims go from the lowest waiting tier upwards: tiers 0 to 2 now, then 3 and 4.
    EXPECT_EQ(p.Data().claimedRankTierIndex, 2);
    EXPECT_TRUE(p.ranks->HasUnclaimedRankRewards());
    EXPECT_EQ(p.ranks->ClaimAllRankRewards().size(), 2u);
    EXPECT_EQ(p.Data().claimedRankTierIndex, 4);
    EXPECT_EQ(p.wallet->Coins(), coins + 1 + 2 + 3 + 4 + 5);
    EXPECT_EQ(changes, 2);
    // Writes the two claims out, so the last check sees only whether the empty claim marked the
    // save.
    p.MarkedDirty();

    EXPECT_TRUE(p.ranks->ClaimAllRankRewards().empty());
    EXPECT_FALSE(p.ranks->HasUnclaimedRankRewards());
    EXPECT_EQ(changes, 2);
    EXPECT_FALSE(p.MarkedDirty());
}

TEST_F(RankServiceTest, ANewSaveCanClaimTierZeroAtOnce) {
    // Tier 0 requires 0 trophies, so it is reached before the first win.
    EXPECT_TRUE(p.ranks->HasUnclaimedRankRewards());
    EXPECT_EQ(p.ranks->ClaimAllRankRewards().size(), 1u);
    EXPECT_EQ(p.Data().claimedRankTierIndex, 0);
}

// A damaged save below -1 must not make a claim read before the first tier.
TEST_F(RankServiceTest, ADamagedClaimedIndexCountsAsNothingClaimed) {
    p.Data().claimedRankTierIndex = -40;
    p.Data().trophies = 10;
    // 10 trophies reach tiers 0 and 1, so two are paid. Taken at face value, -40 would make 41
    // tiers waiting and let the claim take three.
    EXPECT_EQ(p.ranks->ClaimAllRankRewards(), (std::vector<Reward>{{RewardType::Coins, 1}, {RewardType::Coins, 2}}));
    EXPECT_EQ(p.Data().claimedRankTierIndex, 1);
}

TEST(RankTierNamesTest, ReloadOnEachLanguageAndKeepOldNamesOnAWrongCount) {
    test::FixtureTables tables;
    tables.Write("en", "rank_tiers,One.Two.Three\n");
    // Four names for a ladder of three tiers, which makes the later switch to this language fail
    // the count check.
    tables.Write("ro", "rank_tiers,Unu.Doi.Trei.Patru\n");
    test::ProgressionWorld p(3);
    auto& localization = p.world.scene.CreateObject("Localization").AddComponent<LocalizationService>();
    // The world has already called Init without localisation. This second call connects the ranks
    // before a language loads, so the load itself brings the names.
    p.ranks->Init(p.Data(), &localization);
    int changes = 0;
    p.ranks->OnChanged.Subscribe([&] { ++changes; });
    p.Data().languageCode = "en";
    localization.Init(p.Data());
    EXPECT_EQ(p.ranks->GetRankUIData().Name, "One");
    EXPECT_EQ(p.ranks->Tiers()[2].name, "Three");
    EXPECT_EQ(changes, 1);

    LogCapture log;
    localization.SetLanguage("ro");
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Rank tier names count does not match rank tiers count."));
    EXPECT_EQ(p.ranks->Tiers()[0].name, "One");
    // Refused names raise no event, so the count stays where the first language left it.
    EXPECT_EQ(changes, 1);
}

TEST(RankTierNamesTest, EmptyPiecesAreKept) {
    test::FixtureTables tables;
    // The two stops enclose an empty middle name. If it were dropped, two names would face three
    // tiers and the whole set would be refused.
    tables.Write("en", "rank_tiers,A..C\n");
    test::ProgressionWorld p(3);
    auto& localization = p.world.scene.CreateObject("Localization").AddComponent<LocalizationService>();
    p.ranks->Init(p.Data(), &localization);
    p.Data().languageCode = "en";
    localization.Init(p.Data());
    EXPECT_EQ(p.ranks->Tiers()[1].name, "");
    EXPECT_EQ(p.ranks->Tiers()[2].name, "C");
}

}  // namespace
}  // namespace tavrin

namespace tavrin {
namespace {

// The start-up hands ranks the localisation before the first language loads, so the tiers are named at once.
TEST(RankStartUpTest, TheFirstLanguageNamesTheTiers) {
    test::FixtureTables tables;
    tables.Write("en", "rank_tiers,One.Two\n");
    test::TempDir dir;
    SaveManager::SetDataFolder(dir.Path());
    // The start reads the language from the save, so the file has to be there before the scene
    // starts.
    test::WriteFile(dir.Path() / "save.json", R"({"languageCode":"en"})");
    test::ManualScene world;
    GameObject& services = world.scene.CreateObject("Services");
    auto& localization = services.CreateChild("Localization").AddComponent<LocalizationService>();
    auto& ranks = services.CreateChild("Ranks").AddComponent<RankService>();
    ranks.SetTiers(test::ProgressionWorld::Tiers(2));
    auto& boot = services.CreateChild("Bootstrap").AddComponent<GameBootstrap>();
    boot.SetLocalizationService(&localization);
    boot.SetRankService(&ranks);
    LogCapture log;
    world.scene.Start();
    EXPECT_EQ(ranks.Tiers()[1].name, "Two");
}

}  // namespace
}  // namespace tavrin
