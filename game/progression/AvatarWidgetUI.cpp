/*
 * Keeps an image on the saved avatar: it draws once when enabled, then again on each statistics
 * change until disabled.
 */
#include "game/progression/AvatarWidgetUI.h"

#include "engine/ui/Image.h"
#include "game/core/SaveData.h"
#include "game/progression/PlayerStatsService.h"

namespace tavrin {

void AvatarWidgetUI::OnEnable() {
    // The service has to be set before enabling, or nothing is subscribed.
    if (!_playerStatsService) return;
    _statsChanged = ScopedConnection<>(_playerStatsService->OnPlayerStatsChanged, [this] { Refresh(); });
    Refresh();
}

void AvatarWidgetUI::OnDisable() { _statsChanged.Reset(); }

void AvatarWidgetUI::Refresh() {
    if (!_playerStatsService || !avatarImage) return;
    avatarImage->SetSprite(_playerStatsService->GetAvatarSprite(_playerStatsService->GetPlayerStats().avatarId));
}

}  // namespace tavrin
