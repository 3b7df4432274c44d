/*
 * Mirrors the saved player name into a label, on enable and after each statistics change, until
 * disabling drops the subscription.
 */
#include "game/progression/NameWidgetUI.h"

#include "engine/ui/Text.h"
#include "game/core/SaveData.h"
#include "game/progression/PlayerStatsService.h"

namespace tavrin {

void NameWidgetUI::OnEnable() {
    // No service at this point means no subscription and no first draw.
    if (!_playerStatsService) return;
    _statsChanged = ScopedConnection<>(_playerStatsService->OnPlayerStatsChanged, [this] { Refresh(); });
    Refresh();
}

void NameWidgetUI::OnDisable() { _statsChanged.Reset(); }

void NameWidgetUI::Refresh() {
    if (_playerStatsService && playerNameText) playerNameText->SetText(_playerStatsService->GetPlayerStats().playerName);
}

}  // namespace tavrin
