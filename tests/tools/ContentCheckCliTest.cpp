/*
 * Runs the content checker's command line in process, with arguments, folders and output streams
 * supplied by the test. The base fixture writes a small valid setup, and each test spoils one part
 * of it and compares exit code and text. Exit code 0 means no findings, 1 means findings and 2
 * means that the check could not be run as asked. Findings go to the first stream, counts and
 * usage errors to the second. The derived fixture adds word lists that make links between
 * neighbouring words known.
 */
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
        // The first line of a .dic file is the number of entries. LUNA is left out of it on
        // purpose and passes only through the allow-list.
        test::WriteFile(Dict() / "en_US.dic", "3\nsun\nflower\npot\n");
        // The file starts with a UTF-8 byte order mark, which must not become part of the first
        // word, or SUN would be unknown.
        test::WriteFile(Levels(), "\xEF\xBB\xBFSUN,FLOWER,POT,LUNA\n");
        test::WriteFile(Strings("en"), "level,Level\nlevel_locked_tooltip,Finish level {0}\n");
        test::WriteFile(Strings("ro"), "level,Nivel\nlevel_locked_tooltip,Nivelul {0}\n");
    }

    int Run(std::vector<std::string> args) {
        // The streams are shared by all runs of a test, so they are emptied here and always show
        // the last run only.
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
    // This file is not among the arguments. The checker finds it next to en.txt and compares the
    // keys, so play is reported here as missing from the English file.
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
    // LUNA is still allowed by the first line, so the bad entry is the only finding.
    test::WriteFile(Tool() / "allow-en.txt", "LUNA\nluna\n");
    EXPECT_EQ(Run({"--lang", "en", Levels()}), 1);
    EXPECT_EQ(out.str(), (Tool() / "allow-en.txt").string() + ":2: allowed word \"luna\" must be upper case\n");
}

TEST_F(ContentCheckCli, UsageErrorsExitTwo) {
    // Among the rows are a missing or unknown language, no level file, one file too many, an
    // unknown option and files that do not exist.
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
    // Asking for help is no error, and the usage text goes to the normal output.
    EXPECT_EQ(Run({"--help"}), 0);
    EXPECT_NE(out.str().find("usage: tavrin-content-check --lang en|ro"), std::string::npos);
}

// Link checks on a one-file WordNet, the word list's closed compounds and our own lists.
class ContentCheckLinks : public ContentCheckCli {
protected:
    void SetUp() override {
        // The base setup goes first because it makes the folders and writes the files that are
        // replaced below.
        ContentCheckCli::SetUp();
        fs::create_directories(Dir() / "wordnet");
        fs::create_directories(Tool() / "lexicon");
        test::WriteFile(Dir() / "wordnet" / "index.noun", "flower_pot n 1\npot_luck n 1\npot_roast n 1\n");
        test::WriteFile(Dir() / "wordnet" / "cntlist.rev", "flower%1:20:00:: 1 30\npot%1:06:00:: 1 10\n");
        // sunflower is a closed compound of two listed words, which makes SUN FLOWER a known link.
        // FLOWER POT comes from the WordNet index and POT LUNA only from the vetted list, so one
        // of the chain's three links is vetted.
        test::WriteFile(Dict() / "en_US.dic", "5\nsun\nflower\npot\nsunflower\nluna\n");
        test::WriteFile(Tool() / "lexicon" / "en-vetted.txt", "POT LUNA: a made-up pair for this test\n");
        test::WriteFile(Levels(), "SUN,FLOWER,POT,LUNA\n");
    }
};

TEST_F(ContentCheckLinks, LinkFindingsNeedTheOptionAndWarningsAreCounted) {
    // The second line adds POT FLOWER, which no list knows, and repeats the first three words.
    // With four different links, the vetted one makes up 25 %, above the limit of 15 %.
    test::WriteFile(Levels(), "SUN,FLOWER,POT,LUNA\nSUN,FLOWER,POT,FLOWER\n");
    EXPECT_EQ(Run({"--lang", "en", Levels()}), 0);
    EXPECT_EQ(Run({"--lang", "en", "--links", Levels()}), 1);
    EXPECT_EQ(out.str(), Levels() + ":2: unknown link POT FLOWER\n" + Levels() +
                             ":2: SUN FLOWER POT also stands on line 1\n" + (Tool() / "lexicon" / "en-vetted.txt").string() +
                             ":1: 1 of the 4 links are known only from this file; at most 15 % may be\n");
    test::WriteFile(Levels(), "SUN,FLOWER,POT,LUNA\n");
    EXPECT_EQ(Run({"--lang", "en", "--links", Levels()}), 1);  // one vetted link of three is above 15 %
    EXPECT_EQ(err.str(), "1 last-word rival warning(s) (--warnings lists them)\n1 finding(s)\n");
    // The warnings option turns the link checks on by itself. LUCK rivals LUNA because both follow
    // POT and begin with L, while ROAST begins with another letter.
    EXPECT_EQ(Run({"--lang", "en", "--warnings", Levels()}), 1);
    EXPECT_EQ(out.str(), (Tool() / "lexicon" / "en-vetted.txt").string() +
                             ":1: 1 of the 3 links are known only from this file; at most 15 % may be\n" + Levels() +
                             ":1: warning: POT L?: LUNA and LUCK both fit\n");
}

TEST_F(ContentCheckLinks, PartnersAndStatsHelpTheWriters) {
    // The word may be given in lower case. The first row lists what can follow POT, vetted words
    // included, and the second what can stand before it.
    EXPECT_EQ(Run({"--lang", "en", "--partners", "pot"}), 0);
    EXPECT_EQ(out.str(), "POT + (3): LUCK, LUNA, ROAST\n+ POT (1): FLOWER\n");
    EXPECT_EQ(Run({"--lang", "en", "--stats", Levels()}), 0);
    EXPECT_NE(out.str().find("levels: 1\nlinks: 3 (3 distinct)\ndistinct words: 4\nlast-word rival warnings: 1\n"),
              std::string::npos)
        << out.str();
    // Answers FLOWER 30, POT 10, LUNA 0: mean 13.3, median 10.
    EXPECT_NE(out.str().find("1-1          1   0   0   0   0   0   0      13.3      10\n"), std::string::npos)
        << out.str();
}

TEST_F(ContentCheckLinks, MissingLexiconsAndBadOptionsExitTwo) {
    const std::vector<std::vector<std::string>> cases = {
        {"--lang", "ro", "--partners", "APA"},  // no ro-expressions.txt in this setup
        {"--lang", "en", "--partners", "POT", Levels()},
        {"--lang", "en", "--stats"},
        {"--lang", "ro", "--links", "--lexicon", (Dir() / "nowhere").string(), Levels()},
    };
    for (const auto& args : cases) EXPECT_EQ(Run(args), 2) << args.back();
    // The setup is complete up to here, so the failure comes from the missing index alone.
    fs::remove_all(Dir() / "wordnet");
    EXPECT_EQ(Run({"--lang", "en", "--links", Levels()}), 2);
    EXPECT_NE(err.str().find("WordNet index files not found"), std::string::npos);
}

}  // namespace
}  // namespace tavrin::content
