#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/play/LevelText.h"

namespace tavrin {
namespace {

using Strings = std::vector<std::string>;

TEST(LevelText, EveryLineEndingBreaksOnceAndEmptyLinesVanish) {
    Strings lines = SplitLevelLines("A,B,C\r\n\r\nD,E\nF,G,H,I\r");
    ASSERT_EQ(lines, (Strings{"A,B,C", "D,E", "F,G,H,I"}));
    EXPECT_EQ(SplitLevelWords(lines[0]), (Strings{"A", "B", "C"}));
    EXPECT_EQ(SplitLevelWords(lines[1]), (Strings{"D", "E"}));
    EXPECT_EQ(SplitLevelWords(lines[2]), (Strings{"F", "G", "H", "I"}));
}

TEST(LevelText, LinesOfOnlyBreaksGiveNoLevels) {
    EXPECT_TRUE(SplitLevelLines("").empty());
    EXPECT_TRUE(SplitLevelLines("\r\n\n\r\r\n").empty());
    EXPECT_EQ(SplitLevelLines("\n\rX"), (Strings{"X"}));
    EXPECT_EQ(SplitLevelLines("X\n\rY"), (Strings{"X", "Y"}));  // LF CR is two breaks
}

TEST(LevelText, WordsAreExactlyTheTextBetweenCommas) {
    struct Case {
        const char* line;
        Strings words;
    };
    const Case cases[] = {
        {"CAT, DOG", {"CAT", " DOG"}},
        {"CAT,,DOG", {"CAT", "", "DOG"}},
        {",CAT,", {"", "CAT", ""}},
        {"CAT", {"CAT"}},
        {"", {""}},
        {" A ,\tB", {" A ", "\tB"}},
    };
    for (const Case& c : cases) EXPECT_EQ(SplitLevelWords(c.line), c.words) << "line: " << c.line;
}

// The one-pass split must give exactly the levels and words of the line and word rules above.
TEST(LevelText, LevelFileSplitsAsTheLineAndWordRules) {
    const char* texts[] = {
        "",          "\r\n\n\r",   "A,B,C\r\n\r\nD,E\nF,G,H,I\r", "\n\rX",       "X\n\rY",
        ",CAT,\n,", "CAT,,DOG", "SOARE,LUNA\r\nMARE",            "A\rB\r\n,\r", "\xC8\x98OC,\xC4\x82R,a b",
    };
    for (const char* text : texts) {
        const LevelFile file{std::string(text)};
        const Strings lines = SplitLevelLines(text);
        ASSERT_EQ(file.LevelCount(), lines.size()) << "text: " << text;
        for (size_t level = 0; level < lines.size(); ++level) {
            EXPECT_EQ(file.Level(level), lines[level]);
            EXPECT_EQ(file.Words(level), SplitLevelWords(lines[level])) << "line: " << lines[level];
        }
    }
}

// Views point into the file's own buffer, so moving the file (short texts live inside the string) keeps them.
TEST(LevelText, LevelFileViewsSurviveAMove) {
    LevelFile moved{std::string("A,B")};
    const LevelFile file = std::move(moved);
    EXPECT_EQ(file.Word(0, 1), "B");
}

}  // namespace
}  // namespace tavrin
