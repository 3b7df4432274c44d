/*
 * Checks the rules for level text, in which each line is a chain of words separated by commas.
 * CheckLevelText takes a file name, the text and optionally a dictionary and an allow-list, and
 * returns findings that carry a line number and a message. Shape rules such as length, case and
 * typeable letters come first, and only words that pass them reach the dictionary. The fake
 * dictionary counts its lookups, so the tests can also see which words were never asked for.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "tools/content-check/LevelChecks.h"

namespace tavrin::content {
namespace {

// Knows every word given to it and counts lookups.
class FakeDictionary : public WordDictionary {
public:
    explicit FakeDictionary(std::set<std::string> words) : _words(std::move(words)) {}
    bool Knows(std::string_view word) override {
        ++lookups;
        // The set has no lookup by string_view, so the word is copied into a string.
        return _words.contains(std::string(word));
    }
    std::string Name() const override { return "xx_XX"; }
    int lookups = 0;

private:
    std::set<std::string> _words;
};

std::vector<std::string> Messages(const std::vector<Finding>& findings) {
    std::vector<std::string> out;
    for (const Finding& f : findings) out.push_back(f.message);
    return out;
}

TEST(LevelChecks, CleanFileHasNoFindings) {
    FakeDictionary dictionary({"SUN", "FLOWER", "POT", "HEAD", "\xC8\x98" "COAL\xC4\x82", "BAND"});
    // A blank line between chains is accepted, as are both kinds of line end.
    const std::string text = "SUN,FLOWER,POT,HEAD\r\n\r\n\xC8\x98" "COAL\xC4\x82,BAND,HEAD,POT\n";
    EXPECT_TRUE(CheckLevelText("en.txt", text, {&dictionary, nullptr}).empty());
}

TEST(LevelChecks, EachBrokenRuleIsReportedForItsLine) {
    struct Case {
        const char* line;
        std::vector<std::string> messages;
    };
    // Each row breaks one rule and expects one message, so a fault must not be reported twice: the
    // space in front of DOG counts as white space around the word, not also as a letter that
    // cannot be typed.
    const Case cases[] = {
        {"CAT, DOG,HOUSE,BOAT", {"word 2 \" DOG\" has white space around it"}},
        {"CAT,DOG,HOUSE,BOAT\t", {"word 4 \"BOAT\t\" has white space around it"}},
        {"SUN,flower,POT,HEAD", {"word 2 \"flower\" has lower case letters"}},
        {"SUN,FLO-WER,POT,HEAD", {"word 2 \"FLO-WER\" has '-' (U+002D), which the keyboard cannot type"}},
        {"SUN,ICE CREAM,POT,HEAD", {"word 2 \"ICE CREAM\" has U+0020, which the keyboard cannot type"}},
        {"SUN,\xC5\x9E" "COALA,POT,HEAD",
         {"word 2 \"\xC5\x9E" "COALA\" has '\xC5\x9E' (U+015E), which the keyboard cannot type (use U+0218 with "
          "the comma below)"}},
        {"SUN,B,POT,HEAD", {"word 2 \"B\" is 1 characters long; a word to solve needs 2 to 15"}},
        {"SUN,ABCDEFGHIJKLMNOP,POT,HEAD",
         {"word 2 \"ABCDEFGHIJKLMNOP\" is 16 characters long; a word to solve needs 2 to 15"}},
        {"ABCDEFGHIJKLMNOP,SUN,POT,HEAD",
         {"opening word \"ABCDEFGHIJKLMNOP\" is 16 characters long; the opening word needs 1 to 15"}},
        {",SUN,POT,HEAD", {"opening word is empty"}},
        {"SUN,POT,,HEAD", {"word 3 is empty"}},
        {"SUN,POT,HEAD,", {"word 4 is empty"}},
        {"SUN,POT,HEAD", {"chain has 3 words; a level needs at least 4"}},
        {"A,AB,AB,AB,AB,AB,AB,AB,AB,AB,AB", {"chain has 11 words; the play screen has 10 rows"}},
        {"SUN,PO\xC8,HEAD,AB", {"line is not valid UTF-8"}},
    };
    for (const Case& c : cases) {
        // No dictionary is passed, so made-up words such as AB bring no findings of their own.
        auto findings = CheckLevelText("en.txt", c.line);
        EXPECT_EQ(Messages(findings), c.messages) << c.line;
        for (const Finding& f : findings) EXPECT_EQ(f.line, 1) << c.line;
    }
}

TEST(LevelChecks, WordsWhoseSecondLetterFoldsToTheFirstCannotBeTyped) {
    const std::string why = "\" cannot be typed: its second letter is taken for the given first letter again";
    struct Case {
        std::string line;
        std::vector<std::string> messages;
    };
    // Marks are dropped before the comparison, so S after Ș and Ă after A count as the same
    // letter. Only the second letter matters: HEADE repeats its E later and is fine.
    const Case cases[] = {
        {"SUN,EEL,POT,HEAD", {"word 2 \"EEL" + why}},
        {"SUN,POT,\xC8\x98S,HEAD", {"word 3 \"\xC8\x98S" + why}},
        {"SUN,POT,HEAD,A\xC4\x82R", {"word 4 \"A\xC4\x82R" + why}},
        {"EEL,SUN,POT,HEAD", {}},  // the opening word is shown, never typed
        {"SUN,\xC8\x98" "AH,POT,HEADE", {}},
    };
    for (const Case& c : cases) EXPECT_EQ(Messages(CheckLevelText("ro.txt", c.line)), c.messages) << c.line;
}

TEST(LevelChecks, LengthsCountUtf16UnitsAndTheOpeningWordMayBeOneLetter) {
    // Fifteen letters with marks are thirty bytes but fifteen units.
    std::string fifteen;
    // Starting with Ă and then Ș also keeps clear of the second-letter rule, since A and S differ.
    for (int i = 0; i < 15; ++i) fifteen += i % 2 ? "\xC8\x98" : "\xC4\x82";  // Ă and Ș in turn
    EXPECT_TRUE(CheckLevelText("ro.txt", "A,AB," + fifteen + ",AB").empty());
}

TEST(LevelChecks, LineNumbersCountBlankLinesAndEveryKindOfBreak) {
    // A carriage return with a line feed is one break, and a carriage return alone is one too. The
    // last line has no break and is still checked.
    const std::string text =
        "SUN,FLOWER,POT,HEAD\r\n"   // 1
        "\r\n"                      // 2
        "SUN,flower,POT,HEAD\n"     // 3
        "\n"                        // 4
        "SUN,FLOWER,POT,HEAD\r"     // 5: repeats line 1
        "SUN,B,POT,HEAD";           // 6
    auto findings = CheckLevelText("levels.txt", text);
    ASSERT_EQ(findings.size(), 3u);
    EXPECT_EQ(ToText(findings[0]), "levels.txt:3: word 2 \"flower\" has lower case letters");
    EXPECT_EQ(ToText(findings[1]), "levels.txt:5: chain repeats line 1");
    EXPECT_EQ(findings[2].line, 6);
}

TEST(LevelChecks, UnknownWordsAreReportedUnlessAllowed) {
    FakeDictionary dictionary({"SUN", "POT", "HEAD"});
    AllowList allowed;
    EXPECT_TRUE(allowed.Load("allow.txt", "# names\nLUNA\n").empty());
    // SUN, POT, HEADX and HEAD are asked once each, which makes four lookups. HEADX is still
    // reported on both of its lines, so the remembered answer has to serve later lines as well.
    auto findings = CheckLevelText("en.txt", "SUN,LUNA,POT,HEADX\nSUN,POT,HEAD,HEADX", {&dictionary, &allowed});
    ASSERT_EQ(findings.size(), 2u);
    EXPECT_EQ(ToText(findings[0]), "en.txt:1: \"HEADX\" is not in the xx_XX dictionary");
    EXPECT_EQ(findings[1].line, 2);
    EXPECT_EQ(dictionary.lookups, 4);  // each distinct word once; allowed words never
}

TEST(LevelChecks, WordsWithOtherFindingsAreNotLookedUp) {
    // The dictionary knows nothing, so the opening SUN is reported as unknown. The other three
    // words already have a letter finding and are not looked up.
    FakeDictionary dictionary({});
    auto findings = CheckLevelText("en.txt", "SUN,sun,S-N,AB C", {&dictionary, nullptr});
    EXPECT_EQ(findings.size(), 4u);  // three letter findings and the unknown opening word
    EXPECT_EQ(dictionary.lookups, 1);
}

TEST(LevelChecks, AllowListEntriesMustBeUpperCase) {
    AllowList allowed;
    auto findings = allowed.Load("allow-en.txt", "LUNA\r\n  \nluna\n  ORION  \n");
    ASSERT_EQ(findings.size(), 1u);
    EXPECT_EQ(ToText(findings[0]), "allow-en.txt:3: allowed word \"luna\" must be upper case");
    EXPECT_TRUE(allowed.Contains("ORION"));
    EXPECT_EQ(allowed.Size(), 2u);
}

}  // namespace
}  // namespace tavrin::content
