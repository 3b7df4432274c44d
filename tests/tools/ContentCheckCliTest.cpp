#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "tests/support/TestSupport.h"
#include "tools/content-check/ContentCheckCli.h"

namespace tavrin::content {
namespace {
namespace fs = std::filesystem;

// A checker setup in a temporary folder: its own key list, allow-list and a tiny Hunspell dictionary.
class ContentCheckCli : public ::testing::Test {
protected:
    void SetUp() override {
        fs::create_directories(Tool());
        fs::create_directories(Dict());
        fs::create_directories(Dir() / "Localization");
        test::WriteFile(Tool() / "required-keys.txt", "level\nlevel_locked_tooltip 1\n");
        test::WriteFile(Tool() / "allow-en.txt", "LUNA\n");
        test::WriteFile(Dict() / "en_US.aff", "SET UTF-8\n");
        test::WriteFile(Dict() / "en_US.dic", "3\nsun\nflower\npot\n");
        test::WriteFile(Levels(), "\xEF\xBB\xBFSUN,FLOWER,POT,LUNA\n");
        test::WriteFile(Strings("en"), "level,Level\nlevel_locked_tooltip,Finish level {0}\n");
        test::WriteFile(Strings("ro"), "level,Nivel\nlevel_locked_tooltip,Nivelul {0}\n");
    }

    int Run(std::vector<std::string> args) {
        out.str({});
        err.str({});
        return RunContentCheck(args, {Tool(), Dict(), Dir() / "wordnet"}, out, err);
    }

    fs::path Dir() const { return _temp.Path(); }
    fs::path Tool() const { return Dir() / "tool"; }
    fs::path Dict() const { return Dir() / "dict"; }
    std::string Levels() const { return (Dir() / "en-levels.txt").string(); }
    std::string Strings(const std::string& lang) const { return (Dir() / "Localization" / (lang + ".txt")).string(); }

    std::ostringstream out, err;

private:
    test::TempDir _temp;
};

TEST_F(ContentCheckCli, CleanFilesExitZeroAndPrintNothing) {
    EXPECT_EQ(Run({"--lang", "en", Levels(), Strings("en")}), 0) << out.str() << err.str();
    EXPECT_EQ(out.str(), "");
}

TEST_F(ContentCheckCli, FindingsArePrintedSortedWithExitOne) {
    test::WriteFile(Levels(), "SUN,FLOWER,POT,LUNA\n\nSUN,POTX,FLOWER,POT\r\nSUN,FLOWER,POT,LUNA\n");
    test::WriteFile(Strings("en"), "level,Level\nlevel_locked_tooltip,\n");
    test::WriteFile(Strings("ro"), "level,Nivel\nlevel_locked_tooltip,Nivelul {0}\nplay,Joac\xC4\x83\n");
    EXPECT_EQ(Run({Levels(), "--lang", "en", Strings("en")}), 1);
    EXPECT_EQ(out.str(), Levels() + ":3: \"POTX\" is not in the en_US dictionary\n" +
                             Levels() + ":4: chain repeats line 1\n" +
                             Strings("en") + ":2: key \"level_locked_tooltip\" has an empty text\n" +
                             Strings("ro") + ":3: key \"play\" is missing from " + Strings("en") + "\n");
    EXPECT_NE(err.str().find("4 finding(s)"), std::string::npos);
}

TEST_F(ContentCheckCli, StringsWithoutTheOtherLanguageNextToThemAreAFinding) {
    fs::remove(Strings("ro"));
    EXPECT_EQ(Run({"--lang", "en", Levels(), Strings("en")}), 1);
    EXPECT_EQ(out.str(), Strings("en") + ":1: no " + Strings("ro") + " to compare keys with\n");
}

TEST_F(ContentCheckCli, BadAllowListEntriesAreFindings) {
    test::WriteFile(Tool() / "allow-en.txt", "LUNA\nluna\n");
    EXPECT_EQ(Run({"--lang", "en", Levels()}), 1);
    EXPECT_EQ(out.str(), (Tool() / "allow-en.txt").string() + ":2: allowed word \"luna\" must be upper case\n");
}

TEST_F(ContentCheckCli, UsageErrorsExitTwo) {
    const std::vector<std::vector<std::string>> cases = {
        {},
        {Levels()},
        {"--lang", "fr", Levels()},
        {"--lang"},
        {"--lang", "en"},
        {"--lang", "en", Levels(), Strings("en"), Strings("ro")},
        {"--lang", "en", "--verbose", Levels()},
        {"--lang", "en", (Dir() / "missing.txt").string()},
        {"--lang", "en", Levels(), (Dir() / "missing.txt").string()},
        {"--lang", "ro", Levels()},  // no ro_RO dictionary in this setup
    };
    for (const auto& args : cases) {
        std::string joined;
        for (const auto& a : args) joined += a + " ";
        EXPECT_EQ(Run(args), 2) << joined;
        EXPECT_FALSE(err.str().empty()) << joined;
    }
    EXPECT_EQ(Run({"--help"}), 0);
    EXPECT_NE(out.str().find("usage: tavrin-content-check --lang en|ro"), std::string::npos);
}

}  // namespace
}  // namespace tavrin::content
