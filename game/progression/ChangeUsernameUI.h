#pragma once
#include "engine/core/Component.h"

namespace tavrin {

class InputField;
class PlayerStatsService;

// The name entry panel: cleared when shown; a blank entry is ignored and a long one is cut to whole
// characters within 20 UTF-16 units. Blanks around the name stay.
class ChangeUsernameUI final : public Component {
public:
    InputField* usernameInputField = nullptr;

    void SetPlayerStatsService(PlayerStatsService* service) { _playerStatsService = service; }
    void ChangeUsername();

protected:
    void OnEnable() override;

private:
    PlayerStatsService* _playerStatsService = nullptr;
};

}  // namespace tavrin
