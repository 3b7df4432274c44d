#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace tavrin {

class PlayerStatsService;
class Text;

// Shows the player's name wherever the scene places it.
class NameWidgetUI final : public Component {
public:
    Text* playerNameText = nullptr;

    void SetPlayerStatsService(PlayerStatsService* service) { _playerStatsService = service; }
    void Refresh();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    PlayerStatsService* _playerStatsService = nullptr;
    ScopedConnection<> _statsChanged;
};

}  // namespace tavrin
