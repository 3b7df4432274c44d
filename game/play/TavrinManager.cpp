/*
 * Sets up a level on the play screen, resumes a saved play and turns key presses into row text.
 * StartLevel checks the words first, then builds from the beginning and applies the saved row and
 * hint lock on top; a refused level leaves an empty play with input off. The run's row index
 * selects both the target word and the row on screen, and the buffer holds that row's letters, so
 * the buffer is restarted when the index moves. Key input passes only while _canClick is set,
 * which happens half a second after a build.
 */
#include "game/play/TavrinManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "game/core/SceneReferences.h"
#include "game/localization/LocalizationService.h"
#include "game/play/Caret.h"
#include "game/play/KeyButton.h"
#include "game/play/LetterFold.h"
#include "game/play/LevelManager.h"
#include "game/play/PlayableLevel.h"
#include "game/play/WordRow.h"
#include "game/ui/Popup.h"

namespace tavrin {
namespace {

constexpr float RowPopInStaggerSeconds = 0.1f;

// Looks at the first wordCount rows only, so spare rows may be unset. An empty string means no
// problem.
std::string MissingRowProblem(const std::vector<WordRow*>& rows, size_t wordCount) {
    for (size_t i = 0; i < wordCount && i < rows.size(); ++i)
        if (!rows[i] || !rows[i]->GetRowText()) return "row " + std::to_string(i + 1) + " is not set up";
    return {};
}

}  // namespace

void TavrinManager::SetWinPopup(Popup* popup, Text* level, Text* coins, Text* trophies) {
    _popupWin = popup;
    _txtWinLevel = level;
    _txtWinCoins = coins;
    _txtWinTrophies = trophies;
}

void TavrinManager::SetHintPopups(Popup* hintWords, Popup* hintLetters) {
    _popupHintWords = hintWords;
    _popupHintLetters = hintLetters;
}

void TavrinManager::Start() {
    ReportMissingReferences(*this, "TavrinManager",
                            {{"levelManagerService", levelManagerService != nullptr},
                             {"_walletService", _walletService != nullptr},
                             {"_popupWin", _popupWin != nullptr},
                             {"caret", caret != nullptr},
                             {"txtLevel", txtLevel != nullptr},
                             {"txtWordsLeft", txtWordsLeft != nullptr}});
}

void TavrinManager::OnEnable() {
    _keyPressed = ScopedConnection<char16_t>(KeyButton::onKeyPressed, [this](char16_t key) { OnKeyPressed(key); });
}

// Leaving the screen before the win popup opened must not open it over the next screen.
void TavrinManager::OnDisable() {
    _keyPressed.Reset();
    _winPopupCall.Kill();
}

void TavrinManager::StartLevel(const std::vector<std::string>& levelWords, int levelIndex, int savedRowIndex,
                               int savedHintLockLength) {
    std::vector<std::u16string> targets;
    targets.reserve(levelWords.size());
    for (const std::string& word : levelWords) targets.push_back(Utf8ToUtf16(word));
    // Set before the checks because AbandonLevel names this level in its log line and title.
    _currentLevel = levelIndex;
    std::string problem = FindEncodingProblem(levelWords);
    // Each check runs only if the earlier ones passed, so the first problem found is the one
    // logged.
    if (problem.empty()) problem = FindLevelProblem(targets, rows.size());
    if (problem.empty()) problem = MissingRowProblem(rows, targets.size());
    if (!problem.empty()) return AbandonLevel(problem);
    // From here the level is accepted; BuildLevel reads both lists, and WordCount comes from
    // _words.
    _words = levelWords;
    _targets = std::move(targets);
    BuildLevel();
    ResumeRowProgress(savedRowIndex);
    ResumeHintLockLength(savedHintLockLength);
    OnLevelStarted.Invoke(_run);
}

// A damaged level line must not reach the rows: the screen stays empty and takes no input.
void TavrinManager::AbandonLevel(const std::string& problem) {
    Log::Error("Level " + std::to_string(_currentLevel + 1) + " cannot be played: " + problem);
    _unlockCall.Kill();
    _winPopupCall.Kill();
    _canClick = false;
    // With no words HasRow is false for any index, so submits and hints stop there.
    _words.clear();
    _targets.clear();
    _run.Start(_currentLevel, 0);
    _buffer = RowBuffer{};
    if (txtLevel) txtLevel->SetText(LevelTitle());
    HideRows();
    OnLevelUnplayable.Invoke();
}

void TavrinManager::BuildLevel() {
    _canClick = false;
    // A win popup or unlock still pending from the last level belongs to it, not to this one.
    _unlockCall.Kill();
    _winPopupCall.Kill();
    if (txtLevel) txtLevel->SetText(LevelTitle());
    HideRows();
    _motion.ResetScroll(WordCount());
    // The run must start before StartCurrentRow, which takes its row index from it.
    _run.Start(_currentLevel, WordCount());
    // Rows pop in one after another: index 3 waits 0.3 seconds. Setup shows each one unfound, so
    // the opening word is marked found only afterwards.
    for (size_t i = 0; i < _words.size(); ++i)
        rows[i]->Setup(_words[i], RowPopInStaggerSeconds * static_cast<float>(i));
    rows[0]->SetFound();
    StartCurrentRow();
    _unlockCall = Tween::DelayedCall(InputLockSeconds, [this] { _canClick = true; }).LinkTo(Owner());
    _motion.PlayLevelStart();
}

std::string TavrinManager::LevelTitle() const {
    const std::string level = LocalizationService::I ? LocalizationService::I->Get("level") : "#level";
    return level + " " + std::to_string(_currentLevel + 1);
}

void TavrinManager::HideRows() {
    for (WordRow* row : rows)
        if (row) row->Owner().SetActive(false);
}

// Points the buffer, label, caret, counter and stored progress at the run's current row, so the
// run's index must be up to date first. The lock is stored as 1 here, until a resume or hint
// raises it.
void TavrinManager::StartCurrentRow() {
    const int index = CurrentRowIndex();
    if (!HasRow(index)) return;
    _buffer.Start(Target());
    _currentTargetText = CurrentRow().GetRowText();
    if (caret) caret->SetTargetText(_currentTargetText);
    SetBufferTextWithHints();
    // The opening word counts as solved, so the first typed row of a five-word level shows 1/5.
    RefreshWordsLeft(index);
    SaveProgress();
}

void TavrinManager::ResumeRowProgress(int savedRowIndex) {
    if (!_run.ResumeAt(savedRowIndex)) return;
    // Resuming at row 3 marks rows 0 to 2 found and scrolls to row 2 once the input lock ends.
    for (int i = 0; i < savedRowIndex; ++i) rows[static_cast<size_t>(i)]->SetFound();
    StartCurrentRow();
    _motion.ScrollToRowAfter(InputLockSeconds, savedRowIndex - 1, WordCount());
}

// Must follow ResumeRowProgress, since starting a row resets the lock to 1. That start also stored
// 1, so the restored lock is saved again.
void TavrinManager::ResumeHintLockLength(int savedHintLockLength) {
    if (!HasRow(CurrentRowIndex()) || !_buffer.ResumeHintLock(Target(), savedHintLockLength)) return;
    SetBufferTextWithHints();
    SaveProgress();
}

void TavrinManager::OnKeyPressed(char16_t letter) {
    if (!_canClick) return;
    switch (_buffer.OnKey(letter)) {
        case RowBuffer::KeyResult::Ignored: return;
        case RowBuffer::KeyResult::Submit: OnClickSubmit(); return;
        case RowBuffer::KeyResult::Changed:
            SetBufferTextWithHints();
            ScrollToCurrentRow();
            return;
    }
}

void TavrinManager::SetBufferTextWithHints() {
    _buffer.WriteRowText(_sb);
    if (_currentTargetText) _currentTargetText->SetText(_sb);
}

void TavrinManager::ScrollToCurrentRow() { _motion.ScrollToRow(CurrentRowIndex() - 1, WordCount()); }

void TavrinManager::RefreshWordsLeft(int solved) {
    if (txtWordsLeft) txtWordsLeft->SetText(std::to_string(solved) + "/" + std::to_string(WordCount()));
}

void TavrinManager::SaveProgress() {
    if (levelManagerService)
        levelManagerService->SaveTavrinProgress(_currentLevel, CurrentRowIndex(), _buffer.HintLockLength());
}

void TavrinManager::ClickNext() {
    if (levelManagerService) levelManagerService->OnClickNextLevel(_currentLevel + 1);
}

void TavrinManager::NotifyAfter(float seconds, NotificationType type) {
    Tween::DelayedCall(seconds, [type] { Haptics::Notification(type); }).LinkTo(Owner());
}

}  // namespace tavrin
