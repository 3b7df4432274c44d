/*
 * Covers two helpers for typed words: letter folding, which lets a plain capital match its
 * Romanian marked form, and conversion between UTF-8 and UTF-16. EqualsNormalized is tested with a
 * pointer and a length, as for a partly filled buffer, and the conversions with damaged input,
 * which must yield U+FFFD instead of failing.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/play/LetterFold.h"

namespace tavrin {
namespace {

TEST(LetterFold, OnlyTheFiveRomanianCapitalsFold) {
    struct Case {
        char16_t letter, folded;
    };
    const Case cases[] = {
        {u'\u00C2', u'A'}, {u'\u00CE', u'I'}, {u'\u0102', u'A'}, {u'\u0218', u'S'}, {u'\u021A', u'T'},
        // Cedilla forms, lower case and everything else compare unchanged.
        {u'\u015E', u'\u015E'}, {u'\u0162', u'\u0162'}, {u'\u0103', u'\u0103'}, {u'\u0219', u'\u0219'},
        {u'a', u'a'}, {u'S', u'S'}, {u'0', u'0'}, {u'\u00C3', u'\u00C3'},
    };
    // The cast makes the failure message show the code as a number.
    for (const Case& c : cases) EXPECT_EQ(FoldLetter(c.letter), c.folded) << "U+" << std::hex << int(c.letter);
}

TEST(LetterFold, TypedWordMatchesAfterFoldingBothSides) {
    const std::u16string target = u"\u0218AH";
    struct Case {
        std::u16string typed;
        bool equal;
    };
    const Case cases[] = {
        {u"SAH", true},
        {u"\u0218AH", true},
        {u"\u015EAH", false},  // cedilla S is another letter
        {u"sAH", false},       // case matters
        {u"SA", false},
        {u"SAHH", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(EqualsNormalized(c.typed.data(), int(c.typed.size()), target), c.equal)
            << "typed: " << Utf16ToUtf8(c.typed);
    }
    // A target letter with a mark also matches the same mark typed (e.g. from a word hint).
    EXPECT_TRUE(EqualsNormalized(u"PAINE", 5, u"P\u00C2INE"));
    EXPECT_TRUE(EqualsNormalized(u"P\u0102INE", 5, u"P\u00C2INE"));
}

TEST(LetterFold, LengthDecidesBeforeAnyLetterIsRead) {
    // Only four cells are given; the rest are zero. Length 3 sees CAT, while length 4 sees CATS
    // and is refused.
    const char16_t buffer[15] = {u'C', u'A', u'T', u'S'};
    EXPECT_TRUE(EqualsNormalized(buffer, 3, u"CAT"));  // only the used part of a buffer counts
    EXPECT_FALSE(EqualsNormalized(buffer, 4, u"CAT"));
    EXPECT_FALSE(EqualsNormalized(buffer, -1, u"CAT"));
    EXPECT_TRUE(EqualsNormalized(nullptr, 0, u""));
    // The length equals the target's, so the length test alone cannot refuse this call; the null
    // pointer has to be noticed before a letter is read.
    EXPECT_FALSE(EqualsNormalized(nullptr, 3, u"CAT"));
}

TEST(LetterFold, Utf8RoundTripsEveryPlane) {
    const std::string text = "A\xC8\x98\xC4\x82\xE2\x82\xAC\xF0\x9F\x98\x80";  // A Ș Ă € and an emoji
    std::u16string units = Utf8ToUtf16(text);
    // The emoji is U+1F600, too large for one unit. Less 0x10000 it is 0xF600: the upper ten bits,
    // 0x3D, give 0xD83D and the lower ten, 0x200, give 0xDE00.
    EXPECT_EQ(units, (std::u16string{u'A', u'\u0218', u'\u0102', u'\u20AC', char16_t(0xD83D), char16_t(0xDE00)}));
    EXPECT_EQ(Utf16ToUtf8(units), text);
}

TEST(LetterFold, InvalidUtf8BecomesReplacementCharacters) {
    struct Case {
        const char* name;
        std::string bytes;
        std::u16string units;
    };
    // A sequence that starts well but is cut short gives one replacement: E2 82 before A becomes a
    // single U+FFFD and the A survives. Where the second byte is already impossible, each byte
    // gets its own, so E0 80 AF gives three. The zero-byte case passes its length because a plain
    // literal would end at the zero.
    const Case cases[] = {
        {"lone continuation", "\x80" "A", u"\uFFFDA"},
        {"truncated at end", "A\xC8", u"A\uFFFD"},
        {"truncated before ASCII", "\xE2\x82" "A", u"\uFFFDA"},
        {"overlong slash", "\xC0\xAF", u"\uFFFD\uFFFD"},
        {"overlong three bytes", "\xE0\x80\xAF", u"\uFFFD\uFFFD\uFFFD"},
        {"encoded surrogate", "\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"},
        {"above U+10FFFF", "\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"},
        {"invalid lead", "\xFF", u"\uFFFD"},
        {"zero byte kept", std::string("A\0B", 3), std::u16string(u"A\0B", 3)},
    };
    for (const Case& c : cases) EXPECT_EQ(Utf8ToUtf16(c.bytes), c.units) << c.name;
}

TEST(LetterFold, UnpairedSurrogatesBecomeReplacementCharacters) {
    // The three ways to be unpaired: a high half before a letter, a low half without a high one,
    // and a high half at the end.
    const std::u16string units{char16_t(0xD800), u'A', char16_t(0xDC00), char16_t(0xD83D)};
    EXPECT_EQ(Utf16ToUtf8(units), "\xEF\xBF\xBD" "A\xEF\xBF\xBD\xEF\xBF\xBD");
}

}  // namespace
}  // namespace tavrin
