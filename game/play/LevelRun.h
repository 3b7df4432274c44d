#pragma once
#include <cstdint>
#include <random>

#include "game/play/WinPayout.h"

namespace tavrin {

enum class HintKind { Letter, Word };

// Everything one play of a level produced so far; what quests, ranks, statistics and analytics count.
struct LevelResult {
    int levelIndex = 0;
    int wordCount = 0;
    int startRowIndex = 1;  // above 1 when the play resumed a stored row
    int wordsSolved = 0;    // correct submissions in this play, word hints included
    int streakCount = 0;    // correct submissions since the last wrong one
    int wrongSubmissions = 0;
    // Letter hints that revealed a letter; one that completes the word counts as its submission instead.
    int letterHintsUsed = 0;
    int wordHintsUsed = 0;
    bool levelCompleted = false;
    bool wonWithoutMistakes = false;
    WinPayout payout;  // zero until the level is won
};

// The rules of one play of a level, without a scene: which row is being solved, the streak, whether a
// wrong word was submitted, the win and what it pays. The play screen drives motion, sound and labels
// around it; the row's letters live in RowBuffer.
class LevelRun {
public:
    enum class Outcome { NextRow, LevelWon };

    void SeedRandom(uint32_t seed) { _random.seed(seed); }

    // A fresh play at row 1; `wordCount` counts the opening word.
    void Start(int levelIndex, int wordCount);
    // Continues at a stored row; false (nothing changed) when the row is not one to solve.
    bool ResumeAt(int rowIndex);

    // The current row was solved: on to the next row, or the level is won and paid.
    Outcome SolveRow();
    void MissRow();
    void CountHint(HintKind kind);

    int CurrentRowIndex() const { return _currentRowIndex; }
    int StreakCount() const { return _result.streakCount; }
    bool HadWrongSubmission() const { return _result.wrongSubmissions > 0; }
    bool IsWon() const { return _result.levelCompleted; }
    // Every row of this play solved at the first try. The streak test alone keeps a resumed play out (its
    // streak starts at 0 past row 1); the wrong-word test keeps out a play whose only mistake was on row 1.
    bool IsWinWithoutMistakes() const;
    const LevelResult& Result() const { return _result; }

private:
    void Win();

    LevelResult _result;
    int _currentRowIndex = 0;
    std::mt19937 _random{std::random_device{}()};
};

}  // namespace tavrin
