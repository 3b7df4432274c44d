#pragma once

namespace tavrin {

class GameBootstrap;
class SettingsService;
class WalletService;
class LocalizationService;
class SoundService;
class SystemLanguage;

// Non-owning references to the scene's service components, filled while the scene is built.
struct GameServices {
    GameBootstrap* bootstrap = nullptr;
    SettingsService* settings = nullptr;
    WalletService* wallet = nullptr;
    LocalizationService* localization = nullptr;
    SoundService* sound = nullptr;
    SystemLanguage* systemLanguage = nullptr;
};

}  // namespace tavrin
