#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/tween/Tween.h"
#include "game/feedback/Haptics.h"
#include "game/play/LevelRun.h"
#include "game/play/PlayMotion.h"
#include "game/play/RowBuffer.h"

namespace tavrin {

class Caret;
class LevelManager;
class Popup;
class Text;
class WalletService;
class WordRow;

// Runs one level on the play screen: row 0 shows the opening word solved, each further row is typed on the
// keyboard from its given first letter and submitted with Enter; hints fix letters or the whole word; the
// last row wins coins and opens the win popup. The row's letter rules live in RowBuffer, the rules of the
// play (rows, streak, win, payout) in LevelRun.
class TavrinManager final : public Component, public PlayMotionTargets {
public:
    static constexpr int MaxWordLength = RowBuffer::MaxWordLength;
    static constexpr float RowHeight = PlayMotion::RowHeight;
    static constexpr int VisibleRows = PlayMotion::VisibleRows;
    static constexpr float InputLockSeconds = 0.5f;
    static constexpr float WinPopupDelaySeconds = 0.75f;
    static constexpr float HapticDelaySeconds = 0.1f;

    // Set by app/; rows must be at least as many as the longest level has words.
    LevelManager* levelManagerService = nullptr;
    std::vector<WordRow*> rows;
    Caret* caret = nullptr;
    Text* txtWordsLeft = nullptr;
    Text* txtLevel = nullptr;

    // Raised after a level was refused (and logged): its words cannot be played on this screen.
    Event<> OnLevelUnplayable;
    // The play as it stands, for whatever counts results: after a level was built (and resumed), after
    // each correct word, after each counted hint, and once when the level was won and paid.
    Event<const LevelRun&> OnLevelStarted;
    Event<const LevelRun&> OnWordSolved;
    Event<HintKind, const LevelRun&> OnHintUsed;
    Event<const LevelRun&> OnLevelWon;

    void SetWalletService(WalletService* wallet) { _walletService = wallet; }
    void SetWinPopup(Popup* popup, Text* level, Text* coins, Text* trophies);
    void SetHintPopups(Popup* hintWords, Popup* hintLetters);
    // Coins and trophies of a win come from this source; tests seed it.
    void SeedRandom(uint32_t seed) { _run.SeedRandom(seed); }

    // From the level manager. A level whose words cannot be played is logged and not started.
    void StartLevel(const std::vector<std::string>& levelWords, int levelIndex, int savedRowIndex,
                    int savedHintLockLength);
    void OnKeyPressed(char16_t letter);
    void OnEnterClicked() { OnKeyPressed(RowBuffer::KeySubmit); }
    void OnClickSubmit();
    void ClickNext();
    void SaveProgress();
    void ClickRevealLetter();
    void ClickRevealWord();
    void SetBufferTextWithHints();

    const std::vector<std::string>& Words() const { return _words; }
    int CurrentLevel() const { return _currentLevel; }
    int CurrentRowIndex() const { return _run.CurrentRowIndex(); }
    bool CanClick() const { return _canClick; }
    int StreakCount() const { return _run.StreakCount(); }
    const LevelRun& Run() const { return _run; }
    const RowBuffer& Buffer() const { return _buffer; }
    Text* CurrentTargetText() const { return _currentTargetText; }

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void AbandonLevel(const std::string& problem);
    void BuildLevel();
    std::string LevelTitle() const;
    void HideRows();
    void StartCurrentRow();
    void ResumeRowProgress(int savedRowIndex);
    void ResumeHintLockLength(int savedHintLockLength);
    void OnCorrectWord();
    void OnWrongWord();
    void WinLevel();
    void ShowWinPayout(const WinPayout& payout);
    void RevealLetterHint();
    void RevealWordHint();
    bool CanRevealHint() const;
    bool CanRevealLetter() const;
    void RefreshWordsLeft(int solved);
    void NotifyAfter(float seconds, NotificationType type);
    void ScrollToCurrentRow();
    int WordCount() const { return static_cast<int>(_words.size()); }
    bool HasRow(int index) const { return index >= 1 && index < WordCount(); }
    std::u16string_view Target() const { return _targets[static_cast<size_t>(CurrentRowIndex())]; }
    WordRow& CurrentRow() const { return *rows[static_cast<size_t>(CurrentRowIndex())]; }

    WalletService* _walletService = nullptr;
    Popup* _popupWin = nullptr;
    Text* _txtWinLevel = nullptr;
    Text* _txtWinCoins = nullptr;
    Text* _txtWinTrophies = nullptr;
    Popup* _popupHintWords = nullptr;
    Popup* _popupHintLetters = nullptr;

    std::vector<std::string> _words;
    std::vector<std::u16string> _targets;  // the words as the 16-bit letters play compares
    RowBuffer _buffer;
    std::string _sb;
    Text* _currentTargetText = nullptr;
    int _currentLevel = 0;
    LevelRun _run;
    bool _canClick = false;
    PlayMotion _motion{*this, *this};
    Tween _unlockCall;
    Tween _winPopupCall;
    ScopedConnection<char16_t> _keyPressed;
};

}  // namespace tavrin
