#pragma once
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "game/feedback/SettingsLinks.h"

namespace tavrin {

class AlphaToggleButton;
class SettingsService;

// The settings screen: three switches bound to the settings service and the support and privacy links.
class SettingsUI final : public Component {
public:
    // app/ sets these before the screen is first shown.
    void SetSettingsService(SettingsService* service) { _settingsService = service; }
    void SetToggles(AlphaToggleButton* music, AlphaToggleButton* sound, AlphaToggleButton* vibration);
    SettingsLinks links = SettingsLinks::Defaults();
    // The consent SDK's privacy options form; none until the ad side provides it.
    std::function<void()> openPrivacyOptions;

    void ClickOpenSupport();
    void ClickOpenPrivacyPolicy();
    void ClickOpenPrivacyOptions();

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    static void Open(const std::string& address);

    SettingsService* _settingsService = nullptr;
    AlphaToggleButton* _musicToggle = nullptr;
    AlphaToggleButton* _soundToggle = nullptr;
    AlphaToggleButton* _vibrationToggle = nullptr;
    ConnectionId _musicChanged = 0;
    ConnectionId _soundChanged = 0;
    ConnectionId _vibrationChanged = 0;
};

}  // namespace tavrin
