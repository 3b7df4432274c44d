#include "game/play/LockableButton.h"

#include <cstdint>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/localization/LocalizationService.h"
#include "game/play/FeatureUnlockService.h"
#include "game/play/TooltipPopup.h"

namespace tavrin {

void LockableButton::OnEnable() {
    if (FeatureUnlockService::I)
        _unlocksChanged = ScopedConnection<>(FeatureUnlockService::I->OnUnlocksChanged, [this] { Refresh(); });
    Refresh();
}

void LockableButton::OnDisable() { _unlocksChanged.Reset(); }

// Without the service nothing is locked, as for an id without a record.
bool LockableButton::IsLocked() const {
    return FeatureUnlockService::I && !FeatureUnlockService::I->IsUnlocked(featureId);
}

void LockableButton::Refresh() {
    const bool locked = IsLocked();
    if (button) button->interactable = !locked;
    if (lockOverlay) lockOverlay->SetActive(locked);
}

void LockableButton::OnPointerClick(const PointerEventData&) {
    if (!IsLocked() || !lockedTooltip) return;
    // Wide enough for the top level: the shown number is one more.
    const int64_t levelNumber = int64_t{FeatureUnlockService::I->UnlockLevel(featureId)} + 1;
    const std::string message =
        LocalizationService::I ? LocalizationService::I->Get("feature_locked_tooltip", {std::to_string(levelNumber)})
                               : "#feature_locked_tooltip";
    lockedTooltip->Show(message, targetPosition);
}

}  // namespace tavrin
