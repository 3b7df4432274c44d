/*
 * Checks the parser that turns colour tags into styled characters, and the UTF-8 decoder, each
 * with a table of inputs and expected results. Parser output is flattened by Describe into one
 * string, so a case reads as a line of text and a mismatch prints legibly. Malformed input is a
 * large part of both tables: it has to give a defined result, not be dropped unnoticed.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/RichText.h"
#include "engine/ui/Utf8.h"

namespace tavrin {
namespace {

// Characters with their colour written as "A" (label colour) or "A#RRGGBBAA".
std::string Describe(const std::vector<StyledChar>& chars) {
    std::string out;
    char hex[16];
    for (const StyledChar& c : chars) {
        // The separator also surrounds real spaces, which is why "1 < 2" is expected with three
        // spaces on each side of the sign.
        if (!out.empty()) out += ' ';
        AppendUtf8(out, c.codepoint);
        if (c.hasColor) {
            std::snprintf(hex, sizeof hex, "#%02X%02X%02X%02X", c.color.r, c.color.g, c.color.b, c.color.a);
            out += hex;
        }
    }
    return out;
}

struct RichCase {
    const char* text;
    const char* expected;
};

class RichTextTest : public ::testing::TestWithParam<RichCase> {};

TEST_P(RichTextTest, Parses) {
    std::vector<StyledChar> chars;
    std::vector<Color32> stack;
    ParseRichText(GetParam().text, true, chars, stack);
    EXPECT_EQ(Describe(chars), GetParam().expected) << GetParam().text;
}

// Six digits imply alpha FF, eight give it explicitly, and tag names ignore case. Closing an inner
// colour returns to the outer one, hence the stack. Unknown, malformed or unfinished tags stay as
// text, a stray closing colour tag vanishes, and an unclosed colour runs to the end.
INSTANTIATE_TEST_SUITE_P(
    Tags, RichTextTest,
    ::testing::Values(
        RichCase{"AB", "A B"},
        RichCase{"<color=#FF0000>A</color>B", "A#FF0000FF B"},
        RichCase{"<color=#00FF0080>A</color>", "A#00FF0080"},
        RichCase{"<COLOR=#ff0000>a</Color>", "a#FF0000FF"},
        RichCase{"<color=#FF0000>A<color=#0000FF>B</color>C</color>D", "A#FF0000FF B#0000FFFF C#FF0000FF D"},
        RichCase{"<b>A</b>", "< b > A < / b >"},
        RichCase{"<color=#12>A", "< c o l o r = # 1 2 > A"},
        RichCase{"<color=#GG0000>A", "< c o l o r = # G G 0 0 0 0 > A"},
        RichCase{"<color=#FF0000", "< c o l o r = # F F 0 0 0 0"},
        RichCase{"A</color>B", "A B"},
        RichCase{"<color=#FF0000>A", "A#FF0000FF"},
        RichCase{"1 < 2", "1   <   2"},
        RichCase{"<color=#502820>Ș</color>Ț", "Ș#502820FF Ț"}));

TEST(RichText, PlainModeShowsTagsAsText) {
    std::vector<StyledChar> chars;
    std::vector<Color32> stack;
    ParseRichText("<color=#FF0000>A", false, chars, stack);
    // The tag is 15 characters long, and A makes 16.
    EXPECT_EQ(chars.size(), 16u);
    EXPECT_FALSE(chars.back().hasColor);
}

struct Utf8Case {
    const char* bytes;
    std::u32string expected;
};

class Utf8Test : public ::testing::TestWithParam<Utf8Case> {};

TEST_P(Utf8Test, Decodes) {
    const std::string_view text = GetParam().bytes;
    std::u32string decoded;
    // DecodeUtf8 moves pos forward itself; the loop ends only because it advances on bad bytes
    // too.
    for (size_t pos = 0; pos < text.size();) decoded += DecodeUtf8(text, pos);
    EXPECT_EQ(decoded, GetParam().expected);
}

// A rejected byte yields one replacement character and decoding resumes at the next byte, so the
// three-byte surrogate gives three and the Z after FF survives. Z is no hex digit, so it also ends
// the escape before it.
INSTANTIATE_TEST_SUITE_P(
    Sequences, Utf8Test,
    ::testing::Values(Utf8Case{"A\xC8\x98\xC8\x9A\xC4\x82\xC3\x82\xC3\x8E", U"AȘȚĂÂÎ"},
                      Utf8Case{"\xE2\x82\xAC\xF0\x9F\x98\x80", U"€😀"},
                      Utf8Case{"\xC8", U"\uFFFD"},                // cut short
                      Utf8Case{"\xC0\xAF", U"\uFFFD\uFFFD"},      // overlong
                      Utf8Case{"\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},  // surrogate
                      Utf8Case{"\xFFZ", U"\uFFFDZ"}));

}  // namespace
}  // namespace tavrin
