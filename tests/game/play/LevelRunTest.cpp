#include "game/play/LevelRun.h"

#include <gtest/gtest.h>

#include <string>

namespace tavrin {
namespace {

// Plays a five-word level: 'c' solves the current row, 'w' submits a wrong word, 'l' and 'h' use a letter
// or word hint; a row given as resumeAt continues a stored play.
LevelRun Play(const std::string& moves, int resumeAt = 0) {
    LevelRun run;
    run.SeedRandom(7);
    run.Start(3, 5);
    if (resumeAt) {
        EXPECT_TRUE(run.ResumeAt(resumeAt));
    }
    for (char move : moves) {
        if (move == 'c') run.SolveRow();
        if (move == 'w') run.MissRow();
        if (move == 'l') run.CountHint(HintKind::Letter);
        if (move == 'h') run.CountHint(HintKind::Word);
    }
    return run;
}

TEST(LevelRun, WinWithoutMistakesNeedsAFullPlayAndNoWrongWord) {
    struct Case {
        std::string moves;
        int resumeAt;
        bool withoutMistakes;
    };
    const Case cases[] = {
        {"cccc", 0, true},
        {"lchccc", 0, true},  // hints are no mistakes
        {"wcccc", 0, false},  // the streak alone would count this one
        {"cccwc", 0, false},
        {"ccc", 2, false},     // a resumed play never counts
        {"wccc", 2, false},
    };
    for (const Case& c : cases) {
        const LevelRun run = Play(c.moves, c.resumeAt);
        ASSERT_TRUE(run.IsWon()) << c.moves;
        EXPECT_EQ(run.Result().wonWithoutMistakes, c.withoutMistakes) << c.moves << " from row " << c.resumeAt;
        EXPECT_EQ(run.IsWinWithoutMistakes(), c.withoutMistakes) << c.moves;
    }
}

TEST(LevelRun, ResultCarriesEverythingThePlayProduced) {
    LevelRun run = Play("wccl", 2);
    EXPECT_EQ(run.CurrentRowIndex(), 4);
    EXPECT_FALSE(run.IsWon());
    EXPECT_EQ(run.Result().payout.coins, 0);
    EXPECT_EQ(run.SolveRow(), LevelRun::Outcome::LevelWon);  // row 4 of 5 was the last
    const LevelResult& r = run.Result();
    EXPECT_EQ(r.levelIndex, 3);
    EXPECT_EQ(r.wordCount, 5);
    EXPECT_EQ(r.startRowIndex, 2);
    EXPECT_EQ(r.wordsSolved, 3);
    EXPECT_EQ(r.streakCount, 3);
    EXPECT_EQ(r.wrongSubmissions, 1);
    EXPECT_EQ(r.letterHintsUsed, 1);
    EXPECT_EQ(r.wordHintsUsed, 0);
    EXPECT_TRUE(r.levelCompleted);
    EXPECT_GE(r.payout.coins, 100);
    EXPECT_LE(r.payout.coins, 199);
    EXPECT_GE(r.payout.trophies, 5);
    EXPECT_LE(r.payout.trophies, 14);
    EXPECT_EQ(run.CurrentRowIndex(), 1);  // back at the start, which stores no resume point
}

TEST(LevelRun, ResumeTakesOnlyARowToSolvePastTheFirst) {
    for (int row : {-1, 0, 1, 5, 99}) {
        LevelRun run;
        run.Start(0, 5);
        EXPECT_FALSE(run.ResumeAt(row)) << row;
        EXPECT_EQ(run.CurrentRowIndex(), 1) << row;
        EXPECT_EQ(run.Result().startRowIndex, 1) << row;
    }
}

TEST(LevelRun, StreakCountsCorrectWordsSinceTheLastWrongOne) {
    LevelRun run;
    run.Start(0, 10);
    run.SolveRow();
    run.SolveRow();
    EXPECT_EQ(run.StreakCount(), 2);
    run.MissRow();
    EXPECT_EQ(run.StreakCount(), 0);
    EXPECT_TRUE(run.HadWrongSubmission());
    run.SolveRow();
    EXPECT_EQ(run.StreakCount(), 1);
    EXPECT_EQ(run.Result().wordsSolved, 3);
    EXPECT_EQ(run.CurrentRowIndex(), 4);
}

}  // namespace
}  // namespace tavrin
