/*
 * Plays whole levels through the play screen and checks rows, streak, wallet, stored resume point,
 * sounds, events and popups together. A level starts with its first word already shown, so play
 * begins on row 1 and each further row gives its first letter. Keys and hints fill the current
 * row; a right submission moves to the next one, and the last row's win pays out at once and opens
 * its popup later. Input is shut for the first half second after a start, so most tests begin with
 * StartReady, while those about that delay call StartLevel directly.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/play/LetterFold.h"
#include "tests/game/play/PlayTestWorld.h"

namespace tavrin {
namespace {

const std::string Blue = "<color=#3C9AF2>";
const std::string EndBlue = "</color>";

class TavrinManagerTest : public test::PlayFixture {
protected:
    // Types the rest of a row's word (its first letter is given) and submits it.
    void Solve(const std::string& word) {
        // The conversion comes before substr so that one UTF-16 unit is cut. Cutting one byte of
        // the UTF-8 text would split a first letter such as U+0218, which takes two bytes.
        Keys(Utf8ToUtf16(word).substr(1));
        Enter();
    }
};

TEST_F(TavrinManagerTest, KeysDuringTheFirstHalfSecondAreIgnored) {
    // The arguments after the words are the level index, the row to resume at and the saved hint
    // lock; zeros mean a fresh start.
    play.StartLevel({"SOARE", "LUNA", "MARE"}, 0, 0, 0);
    EXPECT_EQ(RowLabel(0), "SOARE");
    EXPECT_EQ(RowLabel(1), "L");
    // The shown first word counts as done, so the counter opens at 1 of 3.
    EXPECT_EQ(play.txtWordsLeft->GetText(), "1/3");
    // Stops one frame short of the half second, so the first U is lost and the same key one frame
    // later is taken.
    Seconds(0.48);
    Keys(u"U");
    EXPECT_EQ(RowLabel(1), "L");
    s.Frames(1);  // 0.5 s
    Keys(u"U");
    EXPECT_EQ(RowLabel(1), "LU");
}

TEST_F(TavrinManagerTest, WrongWordDropsTypedLettersAndKeepsFixedOnes) {
    StartReady({"SOARE", "LUNA", "MARE", "MAL"});
    Enter();  // only the given letter: not a submission
    EXPECT_EQ(CountSound("word_incorrect"), 0);
    Solve("LUNA");
    EXPECT_EQ(play.StreakCount(), 1);
    EXPECT_EQ(RowLabel(1), "LUNA");
    EXPECT_EQ(play.CurrentRowIndex(), 2);

    // This hint makes the lock 2 on MARE, so the wrong try below has a fixed letter beyond the
    // given one to keep.
    play.ClickRevealLetter();
    Keys(u"LE");
    EXPECT_EQ(RowLabel(2), "M" + Blue + "A" + EndBlue + "LE");
    // MALE is wrong: L and E go, the fixed M and A stay, the streak returns to zero and the row
    // does not advance.
    Enter();
    EXPECT_EQ(RowLabel(2), "M" + Blue + "A" + EndBlue);
    EXPECT_EQ(play.Buffer().BufferLength(), 2);
    EXPECT_EQ(play.StreakCount(), 0);
    EXPECT_EQ(play.CurrentRowIndex(), 2);
    EXPECT_EQ(Sounds().back(), "word_incorrect");
    Keys(u"RE");  // the lock already holds MA
    Enter();
    EXPECT_EQ(play.CurrentRowIndex(), 3);
}

TEST_F(TavrinManagerTest, WinWithoutMistakesNeedsEveryRowRightFirstTime) {
    const std::vector<std::string> words = {"SOARE", "LUNA", "MARE", "MAL", "LAC"};
    // -1 stands for no mistake; 1 and 4 put the wrong try on the first and on the last played row,
    // the two ends where a missed count would show.
    for (int wrongRow : {-1, 1, 4}) {
        StartReady(words);
        for (int row = 1; row < 5; ++row) {
            if (row == wrongRow) {
                // A wrong try removes its own letters, so Solve can type the full rest of the word
                // straight after it.
                Keys(u"QQ");
                Enter();
            }
            Solve(words[static_cast<size_t>(row)]);
        }
        // Input is closed once the level is won, which shows that all rows were really solved
        // before the mistake flag is read.
        EXPECT_FALSE(play.CanClick()) << wrongRow;
        EXPECT_EQ(play.Run().IsWinWithoutMistakes(), wrongRow < 0) << wrongRow;
    }
}

TEST_F(TavrinManagerTest, WinPaysWhatThePopupShowsAndOpensItLater) {
    // The payout is random, so several seeds are tried against its range: 100 to 199 coins and 5
    // to 14 trophies.
    for (uint32_t seed = 1; seed <= 12; ++seed) {
        play.SeedRandom(seed);
        // Puts in a resume row that is not zero, so the zero expected after the win has to come
        // from the win itself.
        save.languagesProgress.back().inProgressRowIndex = 3;
        // Read again in each pass, because the wallet keeps the coins of the earlier wins and only
        // the difference belongs to this one.
        const int32_t coinsBefore = wallet.Coins();
        StartReady({"SOARE", "LUNA"});
        Solve("LUNA");
        const int32_t coins = wallet.Coins() - coinsBefore;
        const int32_t trophies = play.Run().Result().payout.trophies;
        EXPECT_GE(coins, 100);
        EXPECT_LE(coins, 199);
        EXPECT_GE(trophies, 5);
        EXPECT_LE(trophies, 14);
        EXPECT_EQ(winCoins.GetText(), "+" + std::to_string(coins));
        EXPECT_EQ(winTrophies.GetText(), "+" + std::to_string(trophies));
        EXPECT_EQ(winLevel.GetText(), "1");
        EXPECT_EQ(play.txtWordsLeft->GetText(), "2/2");
        EXPECT_EQ(Progress().inProgressRowIndex, 0);
        EXPECT_EQ(Sounds().back(), "level_complete");
    }
    EXPECT_FALSE(PopupShown("Win"));
    // The popup is due 0.75 s after the win: still absent at 0.73 s, present after 0.02 s more.
    // The coins and the resume row were already settled before this wait.
    Seconds(0.73);
    EXPECT_FALSE(PopupShown("Win"));
    Seconds(0.02);
    EXPECT_TRUE(PopupShown("Win"));
}

TEST_F(TavrinManagerTest, EventsCarryThePlayForWhateverCountsResults) {
    std::vector<std::string> events;
    LevelResult won;
    play.OnLevelStarted.Subscribe([&](const LevelRun& run) {
        events.push_back("start row " + std::to_string(run.CurrentRowIndex()));
    });
    play.OnWordSolved.Subscribe([&](const LevelRun& run) {
        events.push_back("solved " + std::to_string(run.Result().wordsSolved));
    });
    play.OnHintUsed.Subscribe([&](HintKind kind, const LevelRun&) {
        events.push_back(kind == HintKind::Letter ? "letter hint" : "word hint");
    });
    // The result is copied while the event runs, so the checks below see what a listener sees at
    // the moment of winning, not later changes.
    play.OnLevelWon.Subscribe([&](const LevelRun& run) {
        events.push_back("won");
        won = run.Result();
    });
    save.hintWords = 1;
    const int32_t coinsBefore = wallet.Coins();
    StartReady({"DOG", "CAT", "TOP", "PAN"});
    play.ClickRevealLetter();
    play.ClickRevealLetter();  // completes CAT: counted as its submission, not as a hint
    Keys(u"QQ");
    Enter();
    Solve("TOP");
    play.ClickRevealWord();
    // Solving PAN by the word hint reports the solved word and the win before the hint itself. A
    // listener that closes its count on the win would therefore miss that hint event.
    const std::vector<std::string> expected = {"start row 1", "letter hint", "solved 1", "solved 2",
                                               "solved 3",    "won",         "word hint"};
    EXPECT_EQ(events, expected);
    EXPECT_EQ(won.wordsSolved, 3);
    // Two letter hints were clicked, but the one that finished CAT counts as solving the word, so
    // one is left here.
    EXPECT_EQ(won.letterHintsUsed, 1);
    // Already counted in the result copied at the win, although the hint event comes after it.
    EXPECT_EQ(won.wordHintsUsed, 1);
    EXPECT_EQ(won.wrongSubmissions, 1);
    EXPECT_TRUE(won.levelCompleted);
    EXPECT_FALSE(won.wonWithoutMistakes);
    EXPECT_EQ(won.payout.coins, wallet.Coins() - coinsBefore);
    EXPECT_EQ(winTrophies.GetText(), "+" + std::to_string(won.payout.trophies));
}

TEST_F(TavrinManagerTest, ResumePointIsStoredFromRowTwoAndAfterHintsAndRestored) {
    const std::vector<std::string> words = {"SOARE", "LUNA", "MARE", "MAL", "LAC"};
    StartReady(words);
    EXPECT_EQ(Progress().inProgressRowIndex, 0);  // row 1 is the start: nothing stored
    Solve("LUNA");
    EXPECT_EQ(Progress().inProgressRowIndex, 2);
    // A lock of 1 is just the given first letter, meaning no hint has been used on this row.
    EXPECT_EQ(Progress().inProgressHintLockLength, 1);
    Solve("MARE");
    play.ClickRevealLetter();
    EXPECT_EQ(Progress().inProgressRowIndex, 3);
    // The hint on MAL stores its lock at once, without waiting for the row to be solved.
    EXPECT_EQ(Progress().inProgressHintLockLength, 2);
    Keys(u"X");  // typed letters are never stored

    // Starting at row 3 with lock 2 must rebuild the screen from the two stored numbers alone:
    // rows 0 to 2 solved, M and A fixed on row 3. The typed X is gone and the streak begins at
    // zero again.
    play.StartLevel(words, 0, Progress().inProgressRowIndex, Progress().inProgressHintLockLength);
    for (int row = 0; row < 3; ++row) EXPECT_EQ(RowLabel(row), words[static_cast<size_t>(row)]);
    EXPECT_EQ(RowLabel(3), "M" + Blue + "A" + EndBlue);
    EXPECT_EQ(RowLabel(4), "L");
    EXPECT_EQ(play.CurrentRowIndex(), 3);
    EXPECT_EQ(play.StreakCount(), 0);
    EXPECT_EQ(play.txtWordsLeft->GetText(), "3/5");
}

TEST_F(TavrinManagerTest, LetterHintThatCompletesTheWordSubmitsIt) {
    StartReady({"DOG", "CAT", "TOP"});
    Keys(u"X");
    play.ClickRevealLetter();
    EXPECT_EQ(RowLabel(1), "C" + Blue + "A" + EndBlue);
    // CAT is complete with this hint, so the row is submitted without Enter and its colour tags
    // disappear.
    play.ClickRevealLetter();
    EXPECT_EQ(RowLabel(1), "CAT");
    EXPECT_EQ(play.CurrentRowIndex(), 2);
    // Both hints are charged, taking the balance from 3 to 1, but the second plays the
    // correct-word sound in place of the reveal sound.
    EXPECT_EQ(wallet.HintLetters(), 1);
    EXPECT_EQ(CountSound("reveal_letter"), 1);
    EXPECT_EQ(CountSound("word_correct"), 1);
}

TEST_F(TavrinManagerTest, WordHintOnTheLastRowWinsTheLevel) {
    save.hintWords = 1;
    save.languagesProgress.back().inProgressRowIndex = 2;
    const int32_t coinsBefore = wallet.Coins();
    StartReady({"SOARE", "LUNA", "MARE"});
    Solve("LUNA");
    Keys(u"X");
    play.ClickRevealWord();
    EXPECT_EQ(RowLabel(2), "MARE");
    EXPECT_EQ(wallet.HintWords(), 0);
    EXPECT_FALSE(play.CanClick());
    // Solving a row by a hint is not a mistake, so the win still counts as one without errors.
    EXPECT_TRUE(play.Run().IsWinWithoutMistakes());
    EXPECT_EQ(wallet.Coins() - coinsBefore, play.Run().Result().payout.coins);
    EXPECT_EQ(Progress().inProgressRowIndex, 0);
    EXPECT_EQ(Sounds().back(), "level_complete");
    Seconds(0.75);
    EXPECT_TRUE(PopupShown("Win"));
}

TEST_F(TavrinManagerTest, HintWithoutBalanceOpensTheOfferAndChangesNothingElse) {
    save.hintLetters = 0;
    save.hintWords = 0;
    StartReady({"SOARE", "LUNA", "MARE"});
    Keys(u"UN");
    // Remembers where the sound list stood, so that only sounds caused by the two refused hints
    // are examined.
    const size_t soundsBefore = Sounds().size();
    play.ClickRevealLetter();
    play.ClickRevealWord();
    EXPECT_TRUE(PopupShown("HintLetters"));
    EXPECT_TRUE(PopupShown("HintWords"));
    // The typed U and N survive. A hint that is paid for would have dropped them, so the balance
    // has to be tested before the row is touched.
    EXPECT_EQ(RowLabel(1), "LUN");
    EXPECT_EQ(play.Buffer().HintLockLength(), 1);
    EXPECT_EQ(play.CurrentRowIndex(), 1);
    EXPECT_EQ(Progress().inProgressRowIndex, 0);
    EXPECT_EQ(wallet.HintLetters(), 0);
    EXPECT_EQ(wallet.HintWords(), 0);
    // The popups' own opening sounds, nothing from play.
    for (size_t i = soundsBefore; i < Sounds().size(); ++i) EXPECT_EQ(Sounds()[i], "popup_open");
}

TEST_F(TavrinManagerTest, HintIsNotChargedWhileInputIsLocked) {
    play.StartLevel({"SOARE", "LUNA"}, 0, 0, 0);
    // No time has passed since the start, so both clicks fall in the closed half second and must
    // neither charge the wallet nor change the row.
    play.ClickRevealLetter();
    play.ClickRevealWord();
    EXPECT_EQ(wallet.HintLetters(), 3);
    EXPECT_EQ(RowLabel(1), "L");
}

TEST_F(TavrinManagerTest, CaretFollowsTheLastLetterAndShowsForAFullBlink) {
    StartReady({"SOARE", "LUNA"});
    Text& label = *play.rows[1]->textWord;
    EXPECT_EQ(caret.Owner().Parent(), &label.Owner());
    EXPECT_FALSE(caret.visible);  // blinked off at 0.4 s
    Keys(u"U");
    const TextInfo& info = label.GetTextInfo();
    ASSERT_EQ(info.characterCount, 2);
    // The label is "LU", so index 1 is the U and the caret belongs at its right edge.
    const float afterU = info.characterInfo[1].topRight.x;
    EXPECT_FLOAT_EQ(caret.Owner().transform.localPosition.x, afterU);
    // A key restarts the blink. At 60 frames a second 0.4 s is 24 frames, so the caret stays fully
    // visible for 23 and goes out on the next.
    for (int frame = 1; frame <= 23; ++frame) {
        s.Frames(1);
        ASSERT_FLOAT_EQ(caret.caretRenderer->GetRendererAlpha(), 1) << frame;
    }
    s.Frames(1);  // 0.4 s
    EXPECT_FLOAT_EQ(caret.caretRenderer->GetRendererAlpha(), 0);
    // Typed while the caret is blinked off: it must move past the N and show again at once.
    Keys(u"N");
    EXPECT_GT(caret.Owner().transform.localPosition.x, afterU);
    EXPECT_FLOAT_EQ(caret.caretRenderer->GetRendererAlpha(), 1);
}

TEST_F(TavrinManagerTest, BrokenLevelIsLoggedAndTakesNoInput) {
    struct Case {
        std::vector<std::string> words;
        std::string error;
    };
    // Levels and words are numbered from one in the messages, so level index 0 reads "Level 1". A
    // byte such as FF is an encoding error, while a properly encoded U+FFFD is only an untypable
    // letter. The first bad letter is the one named: "Luna" reports U+0075.
    const Case cases[] = {
        {{"SOARE", "LUNA", ""}, "Level 1 cannot be played: word 3 is empty"},
        {{"SOARE"}, "Level 1 cannot be played: it needs at least two words"},
        {{"SOARE", "L"}, "Level 1 cannot be played: word 2 has a single letter"},
        {{"SOARE", "ABCDEFGHIJKLMNOP"}, "Level 1 cannot be played: word 2 is longer than 15 letters"},
        {std::vector<std::string>(RowCount + 1, "AB"),
         "Level 1 cannot be played: it has more words than the screen has rows"},
        {{"SOARE", "LU\xFFNA"}, "Level 1 cannot be played: word 2 is not valid UTF-8"},
        {{"SOARE", "LU\xEF\xBF\xBDNA"}, "Level 1 cannot be played: word 2 has a letter the keyboard cannot type (U+FFFD)"},
        {{"SOARE", "PA\xC5\x9EI"}, "Level 1 cannot be played: word 2 has a letter the keyboard cannot type (U+015E)"},
        {{"SOARE", "Luna"}, "Level 1 cannot be played: word 2 has a letter the keyboard cannot type (U+0075)"},
        {{"SOARE", " LUNA"}, "Level 1 cannot be played: word 2 has a letter the keyboard cannot type (U+0020)"},
        {{"SO-ARE", "LUNA"}, "Level 1 cannot be played: word 1 has a letter the keyboard cannot type (U+002D)"},
    };
    int refusals = 0;
    play.OnLevelUnplayable.Subscribe([&refusals] { ++refusals; });
    for (const Case& c : cases) {
        LogCapture log;
        const int refusalsBefore = refusals;
        // The saved row and lock are not zero, so a refusal must also hold when a level is being
        // resumed.
        play.StartLevel(c.words, 0, 3, 2);
        EXPECT_TRUE(log.Contains(LogLevel::Error, c.error)) << c.error;
        EXPECT_EQ(refusals, refusalsBefore + 1) << c.error;
        // Waits past the half second in which any level ignores input; otherwise the closed input
        // below would prove nothing about the refusal.
        Seconds(0.6);
        Keys(u"UNA");
        Enter();
        play.ClickRevealWord();
        EXPECT_FALSE(play.CanClick());
        for (WordRow* row : play.rows) EXPECT_FALSE(row->Owner().ActiveSelf());
    }
    // The literal is split after \x98 because A is a hexadecimal digit and would otherwise be read
    // as part of the escape.
    StartReady({"SOARE", "\xC8\x98" "AH", "\xC4\x82RAT"});  // letters that fold to keys are fine
    // The playable level just started must not have added a refusal.
    EXPECT_EQ(refusals, static_cast<int>(std::size(cases)));
}

}  // namespace
}  // namespace tavrin
