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

}  // namespace
}  // namespace tavrin
