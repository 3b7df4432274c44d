/*
 * Tracks one play of a level as a row index and a running result. Start clears both and must come
 * before ResumeAt, which checks the row against the stored word count. SolveRow then advances or
 * wins, while MissRow only breaks the streak.
 */
#include "game/play/LevelRun.h"

namespace tavrin {

void LevelRun::Start(int levelIndex, int wordCount) {
    _result = LevelResult{};
    _result.levelIndex = levelIndex;
    _result.wordCount = wordCount;
    _currentRowIndex = 1;
}

bool LevelRun::ResumeAt(int rowIndex) {
    if (rowIndex < 2 || rowIndex >= _result.wordCount || _result.levelCompleted) return false;
    _currentRowIndex = _result.startRowIndex = rowIndex;
    return true;
}

LevelRun::Outcome LevelRun::SolveRow() {
    ++_result.wordsSolved;
    ++_result.streakCount;
    // Word 0 is given, so five words make rows 1 to 4: solving row 3 moves on, solving row 4 wins.
    if (_currentRowIndex + 1 < _result.wordCount) {
        ++_currentRowIndex;
        return Outcome::NextRow;
    }
    Win();
    return Outcome::LevelWon;
}

// Back to the level's first row, which stores no resume point.
void LevelRun::Win() {
    _result.levelCompleted = true;
    _result.wonWithoutMistakes = IsWinWithoutMistakes();
    _result.payout = WinPayout::Draw(_random);
    _currentRowIndex = 1;
}

void LevelRun::MissRow() {
    _result.streakCount = 0;
    ++_result.wrongSubmissions;
}

void LevelRun::CountHint(HintKind kind) { ++(kind == HintKind::Letter ? _result.letterHintsUsed : _result.wordHintsUsed); }

bool LevelRun::IsWinWithoutMistakes() const {
    return !HadWrongSubmission() && _result.streakCount >= _result.wordCount - 1;
}

}  // namespace tavrin
