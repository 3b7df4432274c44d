/*
 * Checks two layers of reading unlock records: Parse works on a string and either refuses it or
 * returns the list, while Load reads the file under the asset root and answers a missing or
 * refused file with Defaults and a warning. One test also ties the shipped file to those defaults,
 * so changing one alone fails.
 */
#include "game/play/FeatureUnlockConfig.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/EngineContext.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "tests/support/TestSupport.h"

namespace tavrin {
namespace {
using Features = std::vector<FeatureUnlock>;

TEST(FeatureUnlockConfig, ReadsTheRecordsInFileOrder) {
    // The second record swaps its members and adds "note"; neither may matter, and level 0 is
    // accepted.
    const auto features = FeatureUnlockConfig::Parse(
        R"([{"featureId":"shop","unlockLevel":4},{"unlockLevel":0,"featureId":"ranks","note":"x"}])");
    ASSERT_TRUE(features);
    EXPECT_EQ(*features, (Features{{"shop", 4}, {"ranks", 0}}));
    // A list without records is valid: the result is present and empty, not a refusal.
    EXPECT_EQ(FeatureUnlockConfig::Parse("[]"), Features{});
}

TEST(FeatureUnlockConfig, RefusesAnythingButAListOfWholeRecords) {
    // 4294967296 is 2^32, which would turn into 0 if cut to 32 bits. In the last text a single bad
    // element refuses the whole list, including the good record before it.
    const char* broken[] = {
        "",
        "{\"featureId\":\"shop\",\"unlockLevel\":4}",
        "[{\"featureId\":\"shop\",\"unlockLevel\":4}",
        "[{\"featureId\":\"shop\"}]",
        "[{\"unlockLevel\":4}]",
        "[{\"featureId\":7,\"unlockLevel\":4}]",
        "[{\"featureId\":\"shop\",\"unlockLevel\":\"4\"}]",
        "[{\"featureId\":\"shop\",\"unlockLevel\":4.5}]",
        "[{\"featureId\":\"shop\",\"unlockLevel\":-1}]",
        "[{\"featureId\":\"shop\",\"unlockLevel\":4294967296}]",
        "[{\"featureId\":\"shop\",\"unlockLevel\":18446744073709551615}]",
        "[{\"featureId\":\"ok\",\"unlockLevel\":1}, 3]",
    };
    for (const char* text : broken) EXPECT_FALSE(FeatureUnlockConfig::Parse(text)) << text;
    // The brackets balance, so only the depth is unusual, and it sits in a member that is
    // otherwise ignored. Parse must return a refusal instead of exhausting the stack.
    const std::string deep = std::string(100'000, '[') + std::string(100'000, ']');
    EXPECT_FALSE(FeatureUnlockConfig::Parse(R"([{"featureId":"a","unlockLevel":1,"note":)" + deep + "}]"));
}

TEST(FeatureUnlockConfig, ShippedFileMatchesTheBuiltInDefaults) {
    const auto text = ReadFileBytes(test::AssetsDir() / "Config" / "features.json");
    ASSERT_TRUE(text);
    EXPECT_EQ(FeatureUnlockConfig::Parse(*text), FeatureUnlockConfig::Defaults());
}

TEST(FeatureUnlockConfig, MalformedOrMissingFileFallsBackToDefaultsWithAWarning) {
    test::TempDir assets;
    Resources::SetRoot(assets.Path());
    LogCapture log;
    EXPECT_EQ(FeatureUnlockConfig::Load(), FeatureUnlockConfig::Defaults());
    EXPECT_TRUE(
        log.Contains(LogLevel::Warning, "Config file not found: Config/features.json; using built-in defaults."));
    std::filesystem::create_directories(assets.Path() / "Config");
    const std::filesystem::path file = assets.Path() / "Config" / "features.json";
    test::WriteFile(file, "[{\"featureId\":\"shop\",");
    EXPECT_EQ(FeatureUnlockConfig::Load(), FeatureUnlockConfig::Defaults());
    EXPECT_TRUE(log.Contains(LogLevel::Warning,
                             "Config file is malformed: " + file.string() + "; using built-in defaults."));
    // A valid file after two failures shows that Load reads again on each call and keeps no
    // earlier fallback.
    test::WriteFile(file, R"([{"featureId":"shop","unlockLevel":9}])");
    EXPECT_EQ(FeatureUnlockConfig::Load(), (Features{{"shop", 9}}));
    EngineContext::Current().Reset();
}

}  // namespace
}  // namespace tavrin
