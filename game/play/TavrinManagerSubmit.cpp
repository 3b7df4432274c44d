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
    if (_buffer.BufferLength() <= 1 || !HasRow(_currentRowIndex)) return;
    if (_buffer.Matches(Target()))
        OnCorrectWord();
    else
        OnWrongWord();
}

void TavrinManager::OnCorrectWord() {
    WordRow& row = *rows[static_cast<size_t>(_currentRowIndex)];
    _motion.AnimateCorrect(row.Owner(), _currentRowIndex, WordCount());
    row.SetFound();
    ++_streakCount;
    PlaySound("word_correct");
    NotifyAfter(HapticDelaySeconds, NotificationType::Success);
    if (_currentRowIndex + 1 < WordCount()) {
        StartWord(_currentRowIndex + 1);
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
    ShowWinPayout();
    // Back to the level's start, which stores nothing.
    _currentRowIndex = 1;
    _buffer.Start(Target());
    SaveProgress();
    PlaySound("level_complete");
    NotifyAfter(HapticDelaySeconds, NotificationType::Success);
}

void TavrinManager::ShowWinPayout() {
    _lastWinPayout = WinPayout::Draw(_random);
    if (_txtWinLevel) _txtWinLevel->SetText(std::to_string(_currentLevel + 1));
    if (_txtWinCoins) _txtWinCoins->SetText("+" + std::to_string(_lastWinPayout.coins));
    if (_txtWinTrophies) _txtWinTrophies->SetText("+" + std::to_string(_lastWinPayout.trophies));
    if (_walletService) _walletService->AddCoins(_lastWinPayout.coins);
}

void TavrinManager::OnWrongWord() {
    _streakCount = 0;
    _hadWrongSubmission = true;
    _buffer.DropTyped();
    SetBufferTextWithHints();
    ScrollToCurrentRow();
    _motion.AnimateWrong(rows[static_cast<size_t>(_currentRowIndex)]->Owner());
    PlaySound("word_incorrect");
    NotifyAfter(HapticDelaySeconds, NotificationType::Warning);
}

}  // namespace tavrin
