/*
 * Judges the submitted row and carries out the result: a right word advances the run and either
 * opens the next row or wins the level, a wrong one clears the typed letters and keeps the row.
 * Submissions from the Enter key and from hints meet in OnClickSubmit, which does not look at
 * _canClick itself; those callers have checked it before.
 */
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/economy/WalletService.h"
#include "game/play/LevelManager.h"
#include "game/play/PlayFeedback.h"
#include "game/play/TavrinManager.h"
#include "game/play/WordRow.h"
#include "game/ui/Popup.h"

namespace tavrin {

void TavrinManager::OnClickSubmit() {
    // Only the given first letter: nothing to check yet.
    if (_buffer.BufferLength() <= 1 || !HasRow(CurrentRowIndex())) return;
    if (_buffer.Matches(Target()))
        OnCorrectWord();
    else
        OnWrongWord();
}

void TavrinManager::OnCorrectWord() {
    // The row must be taken and its animation started before SolveRow, which moves the run's index
    // off the solved row.
    WordRow& row = CurrentRow();
    _motion.AnimateCorrect(row.Owner(), CurrentRowIndex(), WordCount());
    row.SetFound();
    const LevelRun::Outcome outcome = _run.SolveRow();
    OnWordSolved.Invoke(_run);
    PlaySound("word_correct");
    NotifyAfter(HapticDelaySeconds, NotificationType::Success);
    if (outcome == LevelRun::Outcome::NextRow) {
        StartCurrentRow();
        return;
    }
    WinLevel();
}

void TavrinManager::WinLevel() {
    _canClick = false;
    RefreshWordsLeft(WordCount());
    if (levelManagerService) {
        levelManagerService->CompleteLevel(_currentLevel);
        levelManagerService->ClearTavrinProgress();
    }
    if (Popup* popup = _popupWin)
        _winPopupCall = Tween::DelayedCall(WinPopupDelaySeconds, [popup] { popup->Open(); }).LinkTo(Owner());
    ShowWinPayout(_run.Result().payout);
    // The run is back at the level's first row, which stores nothing.
    _buffer.Start(Target());
    SaveProgress();
    PlaySound("level_complete");
    NotifyAfter(HapticDelaySeconds, NotificationType::Success);
    // Raised last, after progress is stored and the coins are paid; OnWordSolved has already fired
    // for the final word.
    OnLevelWon.Invoke(_run);
}

void TavrinManager::ShowWinPayout(const WinPayout& payout) {
    if (_txtWinLevel) _txtWinLevel->SetText(std::to_string(_currentLevel + 1));
    if (_txtWinCoins) _txtWinCoins->SetText("+" + std::to_string(payout.coins));
    if (_txtWinTrophies) _txtWinTrophies->SetText("+" + std::to_string(payout.trophies));
    if (_walletService) _walletService->AddCoins(payout.coins);
}

void TavrinManager::OnWrongWord() {
    _run.MissRow();
    // Letters fixed by hints survive a miss, and neither row nor lock changes, so progress is not
    // saved again.
    _buffer.DropTyped();
    SetBufferTextWithHints();
    ScrollToCurrentRow();
    _motion.AnimateWrong(CurrentRow().Owner());
    PlaySound("word_incorrect");
    NotifyAfter(HapticDelaySeconds, NotificationType::Warning);
}

}  // namespace tavrin
