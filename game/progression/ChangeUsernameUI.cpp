/*
 * Passes a typed name from the input field to the player statistics, once it is found not blank
 * and cut to length.
 */
#include "game/progression/ChangeUsernameUI.h"

#include <string>

#include "engine/ui/InputField.h"
#include "game/core/SaveData.h"
#include "game/progression/PlayerName.h"
#include "game/progression/PlayerStatsService.h"

namespace tavrin {

void ChangeUsernameUI::OnEnable() {
    if (usernameInputField) usernameInputField->SetText("");
}

void ChangeUsernameUI::ChangeUsername() {
    if (!usernameInputField || !_playerStatsService) return;
    const std::string& entered = usernameInputField->GetText();
    if (IsBlankName(entered)) return;
    std::string name = CutToUtf16Units(entered, MaxPlayerNameUtf16Units);
    // Compared after the cut, so a long entry that shortens to the stored name causes no save and
    // no event.
    if (name != _playerStatsService->GetPlayerStats().playerName) _playerStatsService->SetPlayerName(std::move(name));
}

}  // namespace tavrin
