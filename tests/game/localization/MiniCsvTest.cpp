/*
 * Feeds small CSV texts to MiniCsv and compares the whole resulting key-to-text map. Most rules
 * are rows of one case table run through Deserialize, and a second test repeats the same data with
 * three kinds of line break. The last test calls ParseLine directly, because the map cannot show
 * why a line gave no entry.
 */
#include <gtest/gtest.h>

#include <string>
#include <unordered_map>

#include "game/localization/MiniCsv.h"

namespace tavrin {
namespace {

using Table = std::unordered_map<std::string, std::string>;

TEST(MiniCsv, ParsesTheTableFormat) {
    struct Case {
        const char* name;
        const char* csv;
        Table table;
    };
    // Only the first comma splits a line, so "Hello, {0}!" keeps its own. Literals such as
    // "\xC2\xA0" "b" are written in two pieces because a hex escape takes in every hex digit after
    // it, and b would count as one.
    const Case cases[] = {
        {"trims key and text, keeps inner commas", "  greeting ,  Hello, {0}!  ", {{"greeting", "Hello, {0}!"}}},
        {"comment even with a comma", "# note,not a key\nlevel,Level", {{"level", "Level"}}},
        {"indented comment", "   #x,y", {}},
        {"hash after the first character is text", "tag,#1", {{"tag", "#1"}}},
        {"no comma skipped", "justtext\nlevel,Level", {{"level", "Level"}}},
        {"empty key skipped", " ,orphan\nlevel,Level", {{"level", "Level"}}},
        {"ends right after the comma", "empty,", {{"empty", ""}}},
        {"blank text trimmed to empty", "empty,   \t", {{"empty", ""}}},
        {"last line of a key wins", "level,First\nlevel,Second", {{"level", "Second"}}},
        {"text passes through as written", "rich,<color=#FFF>{{a}}</color> \\n",
         {{"rich", "<color=#FFF>{{a}}</color> \\n"}}},
        {"keys are case-sensitive", "Level,A\nlevel,B", {{"Level", "A"}, {"level", "B"}}},
        {"empty input", "", {}},
        {"only breaks and blanks", "\r\n \n\t\r", {}},
        // No-break (U+00A0, U+202F), ideographic (U+3000), em (U+2003) spaces and U+0085 trim like blanks.
        {"unicode spaces at the ends", "\xC2\xA0key\xE2\x80\x83,\xE3\x80\x80text\xE2\x80\xAF\xC2\x85",
         {{"key", "text"}}},
        {"unicode spaces inside stay", "a\xC2\xA0" "b,c\xE3\x80\x80" "d", {{"a\xC2\xA0" "b", "c\xE3\x80\x80" "d"}}},
        {"key of no-break spaces only", "\xC2\xA0\xC2\xA0,x", {}},
        {"comment after a no-break space", "\xC2\xA0# a,b", {}},
        {"letters ending in a continuation byte stay", "\xC4\x82,\xE2\x80\xA6\xC8\x98", {{"\xC4\x82", "\xE2\x80\xA6\xC8\x98"}}},
        {"damaged bytes at the ends stay", "\x80k,v\xC2", {{"\x80k", "v\xC2"}}},
    };
    for (const Case& c : cases) EXPECT_EQ(MiniCsv::Deserialize(c.csv), c.table) << c.name;
}

TEST(MiniCsv, EveryLineEndingGivesTheSameTable) {
    const Table expected{{"a", "1"}, {"b", "2"}, {"c", "3"}};
    // The doubled break makes an empty line that must add nothing. The second input also ends
    // without a break, so the last row must not depend on one.
    EXPECT_EQ(MiniCsv::Deserialize("a,1\r\nb,2\r\n\r\nc,3\r\n"), expected);
    EXPECT_EQ(MiniCsv::Deserialize("a,1\nb,2\n\nc,3"), expected);
    EXPECT_EQ(MiniCsv::Deserialize("a,1\rb,2\r\rc,3\r"), expected);
}

// The order of the checks matters: "   " has no comma but is Blank, and " # a,b" has one but is a
// Comment.
TEST(MiniCsv, ParseLineTellsWhySkippedLinesAreSkipped) {
    EXPECT_EQ(MiniCsv::ParseLine("   ").kind, MiniCsvLineKind::Blank);
    EXPECT_EQ(MiniCsv::ParseLine(" # a,b").kind, MiniCsvLineKind::Comment);
    EXPECT_EQ(MiniCsv::ParseLine("abc").kind, MiniCsvLineKind::NoComma);
    EXPECT_EQ(MiniCsv::ParseLine("  ,abc").kind, MiniCsvLineKind::EmptyKey);
    MiniCsvLine entry = MiniCsv::ParseLine(" k , v ");
    EXPECT_EQ(entry.kind, MiniCsvLineKind::Entry);
    EXPECT_EQ(entry.key, "k");
    EXPECT_EQ(entry.text, "v");
}

}  // namespace
}  // namespace tavrin
