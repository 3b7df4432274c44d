/*
 * Shows one level of the level list and starts it on a tap. A newly assigned row index is stored
 * and redrawn at once, and the tap handler reads that same index when it fires, so one
 * subscription serves every level the view is rebound to.
 */
#include "game/play/RecyclingListViewItem.h"

#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/localization/LocalizationService.h"
#include "game/play/LevelManager.h"

namespace tavrin {

void RecyclingListViewItem::Start() {
    if (!button) return;
    _clicked = ScopedConnection<>(button->onClick, [this] {
        if (startLevel) startLevel(_currentRow);
        else if (_levelManagerService) _levelManagerService->OnClickStartLevel(_currentRow);
    });
}

// The handler captures this, so it is disconnected before the object goes away.
void RecyclingListViewItem::OnDestroy() { _clicked.Reset(); }

void RecyclingListViewItem::NotifyCurrentAssignment(int row) {
    _currentRow = row;
    Refresh();
}

void RecyclingListViewItem::Refresh() {
    if (levelText) {
        const std::string word = LocalizationService::I ? LocalizationService::I->Get("level") : "#level";
        levelText->SetText(word + " " + std::to_string(_currentRow + 1));
    }
    if (!_levelManagerService) return;
    // One look applies per state: a locked row hides its label and shows the lock, the current one
    // shows only the label, an unlocked one adds the check.
    switch (_levelManagerService->GetLevelState(_currentRow)) {
        case LevelState::Locked: ApplyLook(lockedColor, 1, 0, 0); break;
        case LevelState::Current: ApplyLook(currentColor, 0, 0, 1); break;
        case LevelState::Unlocked: ApplyLook(unlockedColor, 0, 1, 1); break;
    }
}

void RecyclingListViewItem::ApplyLook(const Color& background, float lockAlpha, float checkAlpha, float textAlpha) {
    if (bgImage) bgImage->SetColor(background);
    if (lockRenderer) lockRenderer->SetRendererAlpha(lockAlpha);
    if (checkRenderer) checkRenderer->SetRendererAlpha(checkAlpha);
    if (levelText) levelText->SetRendererAlpha(textAlpha);
}

}  // namespace tavrin
