/*
 * Checks that rank and avatar lists are parsed strictly and that the shipped lists fit the other
 * assets. The malformed cases hand JSON text to Parse and compare the whole error text, so
 * rewording a message breaks them. The fallback case goes through Load, which reads below the
 * global resource root. The shipped-data cases read the real asset folder and tie its JSON to the
 * language tables, the picture files and the built-in defaults.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "game/localization/MiniCsv.h"
#include "game/progression/AvatarConfig.h"
#include "game/progression/RankConfig.h"
#include "tests/support/TestSupport.h"

namespace tavrin {
namespace {
namespace fs = std::filesystem;

TEST(RankConfigTest, MalformedTiersNameTheEntry) {
    // The rest of a valid tier without trophiesRequired, so a case built on it can fail only over
    // that number. The last brace closes the reward; each case adds the tier's own.
    const std::string tier = R"("icon":"Ranks/A","reward":{"type":"Coins","amount":5})";
    const struct {
        std::string json, error;
    } cases[] = {
        {"{", "not valid JSON"},
        {"[]", "expected a non-empty array of tiers"},
        {"[{" + tier + "}]", "entry 0: \"trophiesRequired\" is missing or not a whole number from 0"},
        {R"([{"trophiesRequired":0,)" + tier + R"(},{"trophiesRequired":0,)" + tier + "}]",
         "entry 1: \"trophiesRequired\" must be above the entry before it"},
        {R"([{"trophiesRequired":0,"icon":"A","reward":{"type":"Gems","amount":5}}])",
         "entry 0: \"reward.type\" is not Coins, HintLetters or HintWords"},
        {R"([{"trophiesRequired":3000000000,)" + tier + "}]",
         "entry 0: \"trophiesRequired\" is missing or not a whole number from 0"},
        {R"([{"trophiesRequired":0,"reward":{"type":"Coins","amount":5}}])", "entry 0: \"icon\" is missing or not text"},
    };
    // 3000000000 does not fit a signed 32-bit number and gets the same message as a missing one.
    // The repeated 0 shows that requirements must rise strictly.
    for (const auto& c : cases) {
        const auto result = RankConfig::Parse(c.json);
        EXPECT_FALSE(result.value) << c.json;
        EXPECT_EQ(result.error, c.error) << c.json;
    }
}

TEST(RankConfigTest, ABadFileLogsItsNameAndFallsBackToTheBuiltInLadder) {
    test::TempDir dir;
    // The root is global: unless it is put back after Load, later tests would look for resources
    // in this temporary folder.
    const fs::path previous = Resources::Root();
    Resources::SetRoot(dir.Path());
    fs::create_directories(dir.Path() / "Config");
    test::WriteFile(dir.Path() / "Config" / "ranks.json", "[{\"trophiesRequired\":-1}]");
    LogCapture log;
    const auto tiers = RankConfig::Load();
    Resources::SetRoot(previous);
    EXPECT_TRUE(log.Contains(LogLevel::Warning,
                             "Config/ranks.json: entry 0: \"trophiesRequired\" is missing or not a whole number "
                             "from 0; using the built-in rank tiers."));
    EXPECT_EQ(tiers.size(), RankConfig::Defaults().size());
}

// Every tier needs a name in each language, its own badge and a reward; the top takes hundreds of wins.
TEST(ShippedProgressionDataTest, TiersAreNamedInBothLanguagesAndDrawn) {
    const fs::path assets = test::AssetsDir();
    const auto parsed = RankConfig::Parse(test::ReadFile(assets / "Config" / "ranks.json"));
    ASSERT_TRUE(parsed.value) << parsed.error;
    const auto& tiers = *parsed.value;
    ASSERT_GE(tiers.size(), 12u);
    EXPECT_EQ(tiers.front().trophiesRequired, 0);
    // Whole-number division: at 14 trophies a win, 250 wins need a last requirement of at least
    // 3500, as 3499 / 14 gives 249.
    EXPECT_GE(tiers.back().trophiesRequired / 14, 250);  // even at the best win
    for (const char* code : {"en", "ro"}) {
        const auto table = MiniCsv::Deserialize(test::ReadFile(assets / "Localization" / (std::string(code) + ".txt")));
        const std::string names = table.at("rank_tiers");
        // The names are one text split at full stops, so eleven stops make twelve names. A stop
        // inside a name would count as one more tier.
        EXPECT_EQ(static_cast<size_t>(std::count(names.begin(), names.end(), '.')) + 1, tiers.size()) << code;
    }
    for (const auto& tier : tiers) {
        EXPECT_TRUE(fs::exists(assets / (tier.iconPath + ".png"))) << tier.iconPath;
        EXPECT_GT(tier.reward.amount, 0);
    }
    EXPECT_EQ(tiers.size(), RankConfig::Defaults().size());
}

TEST(ShippedProgressionDataTest, AvatarsAreAtLeastEightPictures) {
    const fs::path assets = test::AssetsDir();
    const auto parsed = AvatarConfig::Parse(test::ReadFile(assets / "Config" / "avatars.json"));
    ASSERT_TRUE(parsed.value) << parsed.error;
    EXPECT_GE(parsed.value->size(), 8u);
    for (const std::string& path : *parsed.value) EXPECT_TRUE(fs::exists(assets / (path + ".png"))) << path;
    // Compared path by path and in order, so a picture added to the JSON must be added to the
    // defaults too.
    EXPECT_EQ(*parsed.value, AvatarConfig::Defaults());
}

TEST(AvatarConfigTest, MalformedListsNameTheEntry) {
    // Entries count from 0, so the 3 in second place is entry 1.
    EXPECT_EQ(AvatarConfig::Parse("[\"Avatars/A\", 3]").error, "entry 1: is not a picture path");
    EXPECT_EQ(AvatarConfig::Parse("{}").error, "expected a non-empty array of picture paths");
}

}  // namespace
}  // namespace tavrin
