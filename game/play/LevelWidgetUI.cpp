/*
 * Writes the player's current level into a text label, once on enable and again on each language
 * change until disabled.
 */
#include "game/play/LevelWidgetUI.h"

#include <cstdint>
#include <string>

#include "engine/ui/Text.h"
#include "game/localization/LocalizationService.h"
#include "game/play/LevelManager.h"

namespace tavrin {

void LevelWidgetUI::OnEnable() {
    if (LocalizationService::I)
        _languageChanged = ScopedConnection<>(LocalizationService::I->OnLanguageChanged, [this] { Refresh(); });
    Refresh();
}

void LevelWidgetUI::OnDisable() { _languageChanged.Reset(); }

void LevelWidgetUI::Refresh() {
    if (!_txtLevelNumber || !_levelManagerService) return;
    const std::string word = LocalizationService::I ? LocalizationService::I->Get("level") : "#level";
    // Levels count from 0, so level 0 shows as 1; widening before the addition keeps the highest
    // int from overflowing.
    _txtLevelNumber->SetText(word + " " + std::to_string(int64_t{_levelManagerService->CurrentLevel()} + 1));
}

}  // namespace tavrin
