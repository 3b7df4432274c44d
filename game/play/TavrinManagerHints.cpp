#include "game/economy/WalletService.h"
#include "game/play/PlayFeedback.h"
#include "game/play/TavrinManager.h"
#include "game/ui/Popup.h"

namespace tavrin {

// Checked before paying: a hint that could reveal nothing (input locked, level won) is not charged.
bool TavrinManager::CanRevealHint() const {
    return _canClick && HasRow(CurrentRowIndex()) && _buffer.BufferLength() > 0;
}

bool TavrinManager::CanRevealLetter() const {
    return CanRevealHint() && _buffer.HintLockLength() < static_cast<int>(Target().size());
}

void TavrinManager::ClickRevealLetter() {
    if (!CanRevealLetter()) return;
    if (_walletService && _walletService->SpendHintLetters(1))
        RevealLetterHint();
    else if (_popupHintLetters)
        _popupHintLetters->Open();
}

void TavrinManager::ClickRevealWord() {
    if (!CanRevealHint()) return;
    if (_walletService && _walletService->SpendHintWords(1))
        RevealWordHint();
    else if (_popupHintWords)
        _popupHintWords->Open();
}

void TavrinManager::RevealLetterHint() {
    if (_buffer.RevealLetter(Target()) == RowBuffer::RevealResult::CompletesWord) {
        // The last letter: the word is submitted and the next row stores its own resume point.
        OnClickSubmit();
        return;
    }
    SetBufferTextWithHints();
    ScrollToCurrentRow();
    SaveProgress();
    _run.CountHint(HintKind::Letter);
    PlaySound("reveal_letter");
    OnHintUsed.Invoke(HintKind::Letter, _run);
}

// Counted before the submission, so a word hint that wins the level is part of the won play's result.
void TavrinManager::RevealWordHint() {
    _run.CountHint(HintKind::Word);
    _buffer.RevealWord(Target());
    OnClickSubmit();
    SaveProgress();
    OnHintUsed.Invoke(HintKind::Word, _run);
}

}  // namespace tavrin
