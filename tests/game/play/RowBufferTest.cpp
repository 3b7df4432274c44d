/*
 * Drives the typed row of a word through its key, hint and resume calls, without any screen. A row
 * is started on a word, which fixes the first letter; keys then add or remove letters after the
 * fixed part, and hints lengthen that part. Matches compares the outcome with the word, and
 * RowText gives the same letters with the hinted ones coloured.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/play/LetterFold.h"
#include "game/play/RowBuffer.h"

namespace tavrin {
namespace {

using KeyResult = RowBuffer::KeyResult;
using RevealResult = RowBuffer::RevealResult;

// Uses EXPECT_TRUE because GoogleTest's ASSERT macros return from the function without a value,
// which does not compile in a function that returns a row.
RowBuffer StartedOn(std::u16string_view word) {
    RowBuffer row;
    EXPECT_TRUE(row.Start(word));
    return row;
}

// Ignores the results of OnKey, so keys the row refuses pass silently; tests that care about a
// refusal call OnKey themselves.
void Type(RowBuffer& row, std::u16string_view keys) {
    for (char16_t key : keys) row.OnKey(key);
}

TEST(RowBuffer, SubmittedLettersCompareAfterFolding) {
    struct Case {
        std::u16string word, keys;
        bool correct;
    };
    // Folding makes S and S with comma below (U+0218) equal, while S with cedilla (U+015E) stays
    // different. For the word U+0218 A H, the keys U+015E A H are not taken as the given letter
    // again, so the row holds four letters against three and fails.
    const Case cases[] = {
        {u"\u0218AH", u"SAH", true},  // S is the given letter again: ignored
        {u"\u0218AH", u"AH", true},
        {u"\u0218AH", u"\u0218AH", true},  // the given letter itself again: ignored
        {u"\u0218AH", u"\u015EAH", false},
        {u"LUNA", u"UNA", true},
        {u"LUNA", u"UNE", false},
        {u"LUNA", u"UN", false},
        {u"LUNA", u"UNAA", false},
        {u"PA\u0218A", u"ASA", true},
        {u"PA\u0218A", u"A\u0218A", true},
        {u"PA\u0218A", u"A\u015EA", false},  // cedilla S is another letter
        {u"PA\u0218A", u"asa", false},        // case matters
    };
    for (const Case& c : cases) {
        RowBuffer row = StartedOn(c.word);
        Type(row, c.keys);
        EXPECT_EQ(row.OnKey(RowBuffer::KeySubmit), KeyResult::Submit);
        EXPECT_EQ(row.Matches(c.word), c.correct) << Utf16ToUtf8(c.word) << " keys " << Utf16ToUtf8(c.keys);
    }
}

TEST(RowBuffer, GivenFirstLetterTypedAgainIsIgnoredOnlyAtTheStartOfTheRow) {
    RowBuffer row = StartedOn(u"\u0102RAT");
    // The given letter is U+0102, whose folded form is A, so both the exact letter and its plain
    // key count as typing it again.
    EXPECT_EQ(row.OnKey(u'A'), KeyResult::Ignored);
    EXPECT_EQ(row.OnKey(u'\u0102'), KeyResult::Ignored);
    EXPECT_EQ(row.OnKey(u'\u00C2'), KeyResult::Changed);  // folds to A too, but is neither the letter nor A
    EXPECT_EQ(row.Letters(), u"\u0102\u00C2");
    // Past the first letter both type normally.
    EXPECT_EQ(row.OnKey(u'A'), KeyResult::Changed);
    EXPECT_EQ(row.OnKey(u'\u0102'), KeyResult::Changed);
    EXPECT_EQ(row.Letters(), u"\u0102\u00C2A\u0102");
}

TEST(RowBuffer, SixteenLetterKeysKeepFifteen) {
    RowBuffer row = StartedOn(u"ABCDEFGHIJKLMNO");
    // The given A plus fourteen of these keys fill the fifteen places, and the last key, P, is
    // dropped.
    Type(row, u"BCDEFGHIJKLMNOP");  // 15 keys after the given letter
    EXPECT_EQ(row.BufferLength(), RowBuffer::MaxWordLength);
    EXPECT_EQ(row.Letters(), u"ABCDEFGHIJKLMNO");
    EXPECT_EQ(row.OnKey(u'Q'), KeyResult::Ignored);
    EXPECT_EQ(row.Letters(), u"ABCDEFGHIJKLMNO");
}

TEST(RowBuffer, DeleteAndClearNeverRemoveFixedLetters) {
    const std::u16string word = u"PLANETA";
    RowBuffer row = StartedOn(word);
    EXPECT_EQ(row.OnKey(RowBuffer::KeyDelete), KeyResult::Ignored);
    // Clear reports Changed even though only the fixed P is there, whereas Delete on the same row
    // reports Ignored.
    EXPECT_EQ(row.OnKey(RowBuffer::KeyClear), KeyResult::Changed);
    EXPECT_EQ(row.Letters(), u"P");

    // The hint fixes L as well, so the lock is now 2 and the deletions below must stop at PL.
    ASSERT_EQ(row.RevealLetter(word), RevealResult::Revealed);
    Type(row, u"XY");
    row.OnKey(RowBuffer::KeyDelete);
    EXPECT_EQ(row.Letters(), u"PLX");
    // Three presses on PLX remove X and then leave the two fixed letters alone.
    Type(row, u"111");
    EXPECT_EQ(row.Letters(), u"PL");
    // The single '0' takes away both Q and R, again stopping at the lock.
    Type(row, u"QR0");
    EXPECT_EQ(row.Letters(), u"PL");
    EXPECT_EQ(row.HintLockLength(), 2);
}

TEST(RowBuffer, EnterIsReportedEvenWithOnlyTheFirstLetter) {
    // The play screen decides that a lone first letter is not submitted; the buffer only reports the key.
    RowBuffer row = StartedOn(u"LUNA");
    EXPECT_EQ(row.OnKey(RowBuffer::KeySubmit), KeyResult::Submit);
    EXPECT_EQ(row.BufferLength(), 1);
    EXPECT_FALSE(row.Matches(u"LUNA"));
}

TEST(RowBuffer, LetterHintDropsTypedLettersAndShowsFixedOnesInBlue) {
    const std::u16string word = u"PLANETA";
    RowBuffer row = StartedOn(word);
    Type(row, u"LX");
    EXPECT_EQ(row.RowText(), "PLX");
    // The typed L and X are both dropped, although L was right; the L shown afterwards is the
    // fixed one.
    EXPECT_EQ(row.RevealLetter(word), RevealResult::Revealed);
    EXPECT_EQ(row.RowText(), "P<color=#3C9AF2>L</color>");
    EXPECT_EQ(row.RevealLetter(word), RevealResult::Revealed);
    // One colour tag spans all hinted letters. The given P stays outside it, because it was fixed
    // by Start and not by a hint.
    EXPECT_EQ(row.RowText(), "P<color=#3C9AF2>LA</color>");
    Type(row, u"NE");
    EXPECT_EQ(row.RowText(), "P<color=#3C9AF2>LA</color>NE");
}

TEST(RowBuffer, SecondHintOnThreeLetterWordCompletesIt) {
    const std::u16string word = u"CAT";
    RowBuffer row = StartedOn(word);
    EXPECT_EQ(row.RevealLetter(word), RevealResult::Revealed);
    // The lock goes from 1 to 2 to 3 here, and reaching the word's length is reported differently
    // so that the caller can submit the row. A further hint finds nothing left to reveal.
    EXPECT_EQ(row.RevealLetter(word), RevealResult::CompletesWord);
    EXPECT_TRUE(row.Matches(word));
    EXPECT_EQ(row.RevealLetter(word), RevealResult::Nothing);
    EXPECT_EQ(row.HintLockLength(), 3);
}

TEST(RowBuffer, WordHintFillsTheWordAfterTypedLetters) {
    const std::u16string word = u"\u021AARA";
    RowBuffer row = StartedOn(word);
    Type(row, u"XYZ");
    // X, Y and Z are replaced, not kept in front of the revealed letters.
    row.RevealWord(word);
    EXPECT_TRUE(row.Matches(word));
    EXPECT_EQ(row.HintLockLength(), 4);
    // RowText is UTF-8, so the given letter U+021A appears as the two bytes C8 9A.
    EXPECT_EQ(row.RowText(), "\xC8\x9A<color=#3C9AF2>ARA</color>");
}

TEST(RowBuffer, ResumeRestoresOnlyAPartialLock) {
    const std::u16string word = u"MARE";
    struct Case {
        int saved;
        bool restored;
        std::u16string letters;
    };
    // For the four letters of MARE only locks 2 and 3 are restored. Locks 0 and 1 add nothing to
    // the given letter, 4 would mean a finished word, and 99 lies outside the word.
    const Case cases[] = {{0, false, u"M"}, {1, false, u"M"}, {2, true, u"MA"}, {3, true, u"MAR"},
                          {4, false, u"M"}, {99, false, u"M"}};
    for (const Case& c : cases) {
        RowBuffer row = StartedOn(word);
        EXPECT_EQ(row.ResumeHintLock(word, c.saved), c.restored) << c.saved;
        EXPECT_EQ(row.Letters(), c.letters) << c.saved;
        // Holds for refused values too: the row then has just its given letter and a lock of 1, so
        // no unfixed letters are left over.
        EXPECT_EQ(row.HintLockLength(), row.BufferLength());
    }
}

TEST(RowBuffer, RowWithoutALetterTakesNoInput) {
    RowBuffer row;
    // An empty word has no first letter to fix, so Start returns false and the row stays empty.
    // The hint calls after it must cope with that state instead of reading a letter that is not
    // there.
    EXPECT_FALSE(row.Start(u""));
    EXPECT_EQ(row.OnKey(u'A'), KeyResult::Ignored);
    EXPECT_EQ(row.RevealLetter(u""), RevealResult::Nothing);
    row.RevealWord(u"");
    EXPECT_EQ(row.BufferLength(), 0);
    EXPECT_EQ(row.RowText(), "");
}

TEST(RowBuffer, WordHintOnAnOverlongWordStaysInsideTheBuffer) {
    // Eighteen letters against fifteen places: the reveal stops at the buffer's end, so the row
    // can never match this word.
    const std::u16string word = u"ABCDEFGHIJKLMNOPQR";
    RowBuffer row = StartedOn(word);
    row.RevealWord(word);
    EXPECT_EQ(row.BufferLength(), RowBuffer::MaxWordLength);
    EXPECT_FALSE(row.Matches(word));
}

}  // namespace
}  // namespace tavrin
