/*
 * Holds the level list of the current language and decides which level may start, on which screen
 * and from which row. A click passes the lock test, then the fade, and at full cover the screens
 * switch and StartLevel sends the words to the play screen. The play screen reports back through
 * CompleteLevel, SaveTavrinProgress and ClearTavrinProgress, which edit the save record in place
 * and mark it dirty. Init must come first: without save data there is no progress and no list.
 */
#include "game/play/LevelManager.h"

#include <algorithm>
#include <cstdint>
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RecyclingListView.h"
#include "engine/ui/Text.h"
#include "game/core/SaveData.h"
#include "game/core/SaveManager.h"
#include "game/feedback/Haptics.h"
#include "game/feedback/SoundService.h"
#include "game/localization/LocalizationService.h"
#include "game/play/LevelStarter.h"
#include "game/play/TavrinManager.h"
#include "game/ui/ScreenFader.h"

namespace tavrin {
namespace {
constexpr const char* NoLevelMessage = "No level to start: the level list is empty.";
}  // namespace

void LevelManager::SetLockedTooltip(GameObject* rect, CanvasGroup* canvasGroup, Text* text) {
    _lockedTooltipRect = rect;
    _lockedTooltipCanvasGroup = canvasGroup;
    _lockedTooltipText = text;
}

void LevelManager::Init(SaveData& saveData) {
    _data = &saveData;
    if (_localizationService)
        _languageChanged = ScopedConnection<>(_localizationService->OnLanguageChanged, [this] { OnLanguageChanged(); });
    // The event only tells of later changes, so the first load is made by hand.
    OnLanguageChanged();
}

void LevelManager::OnDestroy() { _languageChanged.Reset(); }

void LevelManager::OnLanguageChanged() {
    // Without the save there is no language code to load by.
    if (!_data) return;
    _currentLanguageProgress = FindProgress();
    // Runs after the record is found, because it works on the current one.
    RepairCurrentLevel();
    const std::string& code = _data->languageCode;
    std::optional<std::string> text = Resources::LoadText(LevelsFolder + code);
    if (!text) {
        Log::Error("Levels file not found for language: " + code);
        _levels = LevelFile();  // the list keeps its row count; StartLevel refuses an empty list
        return;
    }
    _levels = LevelFile(std::move(*text));
    if (_recyclingListView) _recyclingListView->SetRowCount(LevelCount());
}

std::optional<size_t> LevelManager::FindProgress() const {
    // The first record wins if a language code appears twice.
    for (size_t i = 0; i < _data->languagesProgress.size(); ++i)
        if (_data->languagesProgress[i].languageCode == _data->languageCode) return i;
    return std::nullopt;
}

LanguageProgress* LevelManager::CurrentProgress() const {
    // The index is checked on every use, as the list in the save may have changed since it was
    // found.
    if (!_data || !_currentLanguageProgress || *_currentLanguageProgress >= _data->languagesProgress.size())
        return nullptr;
    return &_data->languagesProgress[*_currentLanguageProgress];
}

// A negative level (a hand-edited save) could never be won back to the list: play resumes at the first.
void LevelManager::RepairCurrentLevel() {
    LanguageProgress* progress = CurrentProgress();
    // With -1 as the current level, level 0 would count as locked and StartLevel would refuse it.
    if (!progress || progress->currentLevel >= 0) return;
    Log::Warning("Negative current level in the save for language: " + _data->languageCode + "; starting at level 1.");
    progress->currentLevel = 0;
    MarkSaveDirty();
}

int LevelManager::CurrentLevel() const {
    const LanguageProgress* progress = CurrentProgress();
    if (!progress) return 0;
    // A saved level of 120 in a list of 100 gives 99. With an empty list there is nothing to clamp
    // to, and the saved number is returned as it is.
    return _levels.LevelCount() == 0 ? progress->currentLevel : std::min(progress->currentLevel, LevelCount() - 1);
}

LevelState LevelManager::GetLevelState(int levelIndex) const {
    const int current = CurrentLevel();
    if (levelIndex < current) return LevelState::Unlocked;
    return levelIndex == current ? LevelState::Current : LevelState::Locked;
}

void LevelManager::OnClickStartLevel(int levelIndex) {
    // Only the upper side is tested; a negative index passes and StartLevel clamps it to 0.
    if (levelIndex > CurrentLevel()) {
        if (SoundService::Instance) SoundService::Instance->PlaySFX("level_locked");
        Haptics::Notification(NotificationType::Warning);
        ShowLockedTooltip(levelIndex);
        return;
    }
    if (_levels.LevelCount() == 0) {
        Log::Warning(NoLevelMessage);  // no empty play screen behind a fade
        return;
    }
    // The index is captured by value, since the callback may run long after this call has
    // returned.
    FadeThen([this, levelIndex] { LoadLevel(levelIndex); });
}

void LevelManager::OnClickStartLastLevel() { OnClickStartLevel(CurrentLevel()); }

// The play screen is already up: no fade, no lock test; the clamp replays the last level past the end.
void LevelManager::OnClickNextLevel(int level) { StartLevel(level); }

void LevelManager::OnClickBackToHome() { FadeThen([this] { ShowScreen(panelHome); }); }

void LevelManager::FadeThen(std::function<void()> atFullCover) {
    // Without a fader the switch happens at once, inside this call.
    if (!screenFader) {
        atFullCover();
        return;
    }
    screenFader->SetDuration(ScreenFadeSeconds);
    screenFader->Show(std::move(atFullCover));
}

void LevelManager::LoadLevel(int levelIndex) {
    // The play screen is active before it receives its words.
    ShowScreen(panelGame);
    StartLevel(levelIndex);
}

// Hides the other two first, so no frame shows two screens at once.
void LevelManager::ShowScreen(GameObject* screen) {
    for (GameObject* panel : {panelLevelSelect, panelGame, panelHome})
        if (panel && panel != screen) panel->SetActive(false);
    if (screen) screen->SetActive(true);
}

void LevelManager::StartLevel(int levelIndex) {
    if (_levels.LevelCount() == 0) {
        Log::Warning(NoLevelMessage);
        return;
    }
    const int index = std::clamp(levelIndex, 0, LevelCount() - 1);
    // Tested again here because OnClickNextLevel comes without a lock test. After a win on level
    // 4, CompleteLevel(4) must have run before level 5 is asked for, or 5 is still locked and
    // refused.
    if (GetLevelState(index) == LevelState::Locked) {
        Log::Warning("Level " + std::to_string(int64_t{index} + 1) + " is locked; it was not started.");
        return;
    }
    const std::vector<std::string> words = _levels.Words(static_cast<size_t>(index));
    // Only the current level resumes at a saved row and hint lock; a replay of an earlier one
    // starts from 0 and 0.
    const LanguageProgress* progress = index == CurrentLevel() ? CurrentProgress() : nullptr;
    const int row = progress ? progress->inProgressRowIndex : 0;
    const int lock = progress ? progress->inProgressHintLockLength : 0;
    SendToPlayScreen(words, index, row, lock);
}

void LevelManager::SendToPlayScreen(const std::vector<std::string>& words, int levelIndex, int row, int lock) {
    // A level starter, when set, takes the level alone; the manager is then not called.
    if (_levelStarter) _levelStarter->StartLevel(words, levelIndex, row, lock);
    else if (_tavrinManager) _tavrinManager->StartLevel(words, levelIndex, row, lock);
    else Log::Error("Level manager: no play screen is set.");
}

void LevelManager::ShowLockedTooltip(int levelIndex) {
    // Has to end before the tooltip is activated again: the old sequence's completion would
    // otherwise hide the new tooltip.
    if (_lockedTooltipSequence.IsActive()) _lockedTooltipSequence.Complete();  // its end hides the tooltip
    if (!_lockedTooltipRect) return;
    ResetLockedTooltip(levelIndex);
    _lockedTooltipRect->SetActive(true);
    PlayLockedTooltip();
}

// Puts the tooltip back to its hidden start and names the level counted from 1, so index 6 reads
// as 7. Without a label or a localisation service the old text stays.
void LevelManager::ResetLockedTooltip(int levelIndex) {
    if (_lockedTooltipCanvasGroup) _lockedTooltipCanvasGroup->alpha = 0;
    _lockedTooltipRect->rect.anchoredPosition = {0, TooltipHiddenY};
    const LocalizationService* localization = _localizationService ? _localizationService : LocalizationService::I;
    if (!_lockedTooltipText || !localization) return;
    const std::string levelNumber = std::to_string(int64_t{levelIndex} + 1);  // no overflow at the top
    _lockedTooltipText->SetText(localization->Get("level_locked_tooltip", {levelNumber}));
}

void LevelManager::PlayLockedTooltip() {
    GameObject* tooltip = _lockedTooltipRect;
    // Joined tweens run beside the one appended before them: 0.3 s of fading in while rising from
    // -100 to 0, 1 s of rest and 0.3 s back, 1.6 s in total.
    _lockedTooltipSequence = Sequence::Create()
                                 .Append(AlphaTween(0, 1))
                                 .Join(Tween::AnchorMoveY(*tooltip, 0, TooltipMoveSeconds)
                                           .From(TooltipHiddenY)
                                           .SetEase(Ease::OutBounce))
                                 .AppendInterval(TooltipPauseSeconds)
                                 .Append(AlphaTween(1, 0))
                                 .Join(Tween::AnchorMoveY(*tooltip, TooltipHiddenY, TooltipMoveSeconds)
                                           .From(0.0f)
                                           .SetEase(Ease::OutQuad))
                                 .LinkTo(*tooltip)
                                 .OnComplete([tooltip] { tooltip->SetActive(false); });
}

// Without a canvas group the sequence still runs its time, so the tooltip hides on schedule.
Tween LevelManager::AlphaTween(float from, float to) const {
    CanvasGroup* group = _lockedTooltipCanvasGroup;
    if (!group) return Tween::To(from, [](float) {}, to, TooltipMoveSeconds);
    return Tween::To(from, [group](float a) { group->alpha = a; }, to, TooltipMoveSeconds)
        .SetEase(Ease::OutQuad)
        .SetTarget(group);
}

// Advances the saved level by one, and only for a win on the current level. The stored row and
// hint lock are left alone, so ClearTavrinProgress has to run as well, or the next level would
// resume at the old row.
void LevelManager::CompleteLevel(int levelIndex) {
    LanguageProgress* progress = CurrentProgress();
    if (!progress || levelIndex != CurrentLevel()) return;  // a replay
    // Also stops an empty list, where the right side is -1. A save beyond the end keeps its
    // number: with 120 saved and 100 levels, winning 99 changes nothing.
    if (levelIndex >= LevelCount() - 1) return;             // never past the last level
    progress->currentLevel = levelIndex + 1;
    // Raised after the new level is stored, so listeners that ask for CurrentLevel, such as the
    // feature unlocks, see the new value.
    OnLevelChanged.Invoke();
    MarkSaveDirty();
}

void LevelManager::SaveTavrinProgress(int levelIndex, int currentRowIndex, int hintLockLength) {
    // Either value above 1 is enough to store: row 1 with a hint lock of 3 is kept, row 1 with 1
    // is not.
    if (currentRowIndex <= 1 && hintLockLength <= 1) return;  // a level's start is never stored
    LanguageProgress* progress = CurrentProgress();
    // Replays are not stored, as they would overwrite the row reached in the current level.
    if (!progress || levelIndex != CurrentLevel()) return;
    progress->inProgressRowIndex = currentRowIndex;
    progress->inProgressHintLockLength = hintLockLength;
    MarkSaveDirty();
}

// After every win, replays included.
void LevelManager::ClearTavrinProgress() {
    LanguageProgress* progress = CurrentProgress();
    if (!progress) return;
    progress->inProgressRowIndex = 0;
    progress->inProgressHintLockLength = 0;
    MarkSaveDirty();
}

void LevelManager::MarkSaveDirty() {
    // Without a save manager the change stays in the save data in memory.
    if (SaveManager::I) SaveManager::I->MarkDirty();
}

}  // namespace tavrin
