#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace tavrin {

class Image;
class PlayerStatsService;

// Shows the chosen avatar; no picture for an id outside the list.
class AvatarWidgetUI final : public Component {
public:
    Image* avatarImage = nullptr;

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
