#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "game/play/LevelState.h"
#include "game/play/LevelText.h"

namespace tavrin {

class CanvasGroup;
class GameObject;
class LevelStarter;
class LocalizationService;
class RecyclingListView;
class ScreenFader;
class TavrinManager;
class Text;
struct LanguageProgress;
struct SaveData;

// The levels of the current language, that language's progress and the switches between the home, level
// select and play screens. Levels are started on the play screen; locked ones get a short tooltip.
class LevelManager final : public Component {
public:
    static constexpr const char* LevelsFolder = "Levels/";
    static constexpr float ScreenFadeSeconds = 0.5f;
    static constexpr float TooltipHiddenY = -100;
    static constexpr float TooltipMoveSeconds = 0.3f;
    static constexpr float TooltipPauseSeconds = 1.0f;

    // The three screens; exactly one is shown at a time through this class. app/ sets them.
    GameObject* panelHome = nullptr;
    GameObject* panelLevelSelect = nullptr;
    GameObject* panelGame = nullptr;
    ScreenFader* screenFader = nullptr;

    // Raised after the current level advanced.
    Event<> OnLevelChanged;

    void SetLocalizationService(LocalizationService* service) { _localizationService = service; }
    void SetRecyclingListView(RecyclingListView* list) { _recyclingListView = list; }
    void SetTavrinManager(TavrinManager* manager) { _tavrinManager = manager; }
    // Takes the place of the play screen controller when set (tests, tools).
    void SetLevelStarter(LevelStarter* starter) { _levelStarter = starter; }
    // One tooltip object: its rectangle moves, its group fades, its label names the level.
    void SetLockedTooltip(GameObject* rect, CanvasGroup* canvasGroup, Text* text);

    // Called once by the start-up, after localisation has set the language code.
    void Init(SaveData& saveData);
    // Swaps the progress record and the level list for the save's language code.
    void OnLanguageChanged();

    // The level the play button starts: the saved one, or the last level when the save lies beyond the
    // list (a shorter level file); the save itself keeps what it holds.
    int CurrentLevel() const;
    int LevelCount() const { return static_cast<int>(_levels.LevelCount()); }
    const LevelFile& Levels() const { return _levels; }
    LevelState GetLevelState(int levelIndex) const;

    // Screen controls.
    void OnClickStartLevel(int levelIndex);
    void OnClickStartLastLevel();
    void OnClickNextLevel(int level);
    void OnClickBackToHome();

    // Play screen reports.
    void CompleteLevel(int levelIndex);
    void SaveTavrinProgress(int levelIndex, int currentRowIndex, int hintLockLength);
    void ClearTavrinProgress();

protected:
    void OnDestroy() override;

private:
    void LoadLevel(int levelIndex);
    void StartLevel(int levelIndex);
    void SendToPlayScreen(const std::vector<std::string>& words, int levelIndex, int row, int lock);
    void ShowLockedTooltip(int levelIndex);
    void ResetLockedTooltip(int levelIndex);
    void PlayLockedTooltip();
    Tween AlphaTween(float from, float to) const;
    void ShowScreen(GameObject* screen);
    void FadeThen(std::function<void()> atFullCover);
    std::optional<size_t> FindProgress() const;
    LanguageProgress* CurrentProgress() const;
    void RepairCurrentLevel();
    static void MarkSaveDirty();

    LocalizationService* _localizationService = nullptr;
    RecyclingListView* _recyclingListView = nullptr;
    TavrinManager* _tavrinManager = nullptr;
    LevelStarter* _levelStarter = nullptr;
    GameObject* _lockedTooltipRect = nullptr;
    CanvasGroup* _lockedTooltipCanvasGroup = nullptr;
    Text* _lockedTooltipText = nullptr;
    SaveData* _data = nullptr;
    LevelFile _levels;
    // Where the current language's record sits in _data->languagesProgress: an index, since adding a
    // language to the list may move every record.
    std::optional<size_t> _currentLanguageProgress;
    Sequence _lockedTooltipSequence;
    ScopedConnection<> _languageChanged;
};

}  // namespace tavrin
