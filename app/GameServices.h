#pragma once

namespace tavrin {

class GameBootstrap;
class SettingsService;

// Non-owning references to the scene's service components, filled while the scene is built.
struct GameServices {
    GameBootstrap* bootstrap = nullptr;
    SettingsService* settings = nullptr;
};

}  // namespace tavrin
