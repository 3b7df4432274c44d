/*
 * Connects the settings screen's three switches to the settings service and opens its web pages.
 * Values flow from the service to the switches once, in Start; after that they flow back through
 * the subscriptions held between OnEnable and OnDisable.
 */
#include "game/feedback/SettingsUI.h"

#include "engine/core/EngineContext.h"
#include "engine/core/Log.h"
#include "game/core/SettingsService.h"
#include "game/feedback/AlphaToggleButton.h"
#include "platform/browser/Browser.h"

namespace tavrin {
namespace {
void Unsubscribe(AlphaToggleButton* toggle, ConnectionId& id) {
    // An id of zero means nothing was subscribed, which is the case for a missing switch or
    // service.
    if (toggle && id) toggle->OnToggleChanged.Unsubscribe(id);
    id = 0;
}
}  // namespace

void SettingsUI::SetToggles(AlphaToggleButton* music, AlphaToggleButton* sound, AlphaToggleButton* vibration) {
    // Change the switches only while the screen is disabled: OnDisable unsubscribes from the ones
    // held at that moment, using ids given out by the ones held in OnEnable.
    _musicToggle = music;
    _soundToggle = sound;
    _vibrationToggle = vibration;
}

// Once, when first shown: only this screen changes the switches afterwards.
void SettingsUI::Start() {
    if (!_settingsService) return;
    const SettingData& settings = _settingsService->Settings();
    // A notifying call would send the value just read straight back to the service if OnEnable has
    // already subscribed.
    if (_musicToggle) _musicToggle->SetIsOnWithoutNotify(settings.isMusicOn);
    if (_soundToggle) _soundToggle->SetIsOnWithoutNotify(settings.isSoundOn);
    if (_vibrationToggle) _vibrationToggle->SetIsOnWithoutNotify(settings.isHapticsOn);
}

void SettingsUI::OnEnable() {
    if (!_settingsService) return;
    SettingsService* s = _settingsService;
    // The handlers hold the service pointer itself, so the service must stay alive until OnDisable
    // removes them.
    if (_musicToggle) _musicChanged = _musicToggle->OnToggleChanged.Subscribe([s](bool on) { s->SetMusicEnabled(on); });
    if (_soundToggle) _soundChanged = _soundToggle->OnToggleChanged.Subscribe([s](bool on) { s->SetSoundEnabled(on); });
    if (_vibrationToggle)
        _vibrationChanged = _vibrationToggle->OnToggleChanged.Subscribe([s](bool on) { s->SetHapticsEnabled(on); });
}

void SettingsUI::OnDisable() {
    Unsubscribe(_musicToggle, _musicChanged);
    Unsubscribe(_soundToggle, _soundChanged);
    Unsubscribe(_vibrationToggle, _vibrationChanged);
}

void SettingsUI::ClickOpenSupport() {
    // Without a service the language is unknown and the default form is opened.
    const bool romanian = _settingsService && _settingsService->GetLanguage() == "ro";
    Open(romanian ? links.supportFormAddressRomanian : links.supportFormAddressDefault);
}

void SettingsUI::ClickOpenPrivacyPolicy() { Open(links.privacyPolicyAddress); }

void SettingsUI::ClickOpenPrivacyOptions() {
    // The action is supplied from outside and may be unset; the click then only logs a warning.
    if (openPrivacyOptions) openPrivacyOptions();
    else Log::Warning("Privacy options are not available.");
}

void SettingsUI::Open(const std::string& address) {
    Browser* browser = EngineContext::Current().Find<Browser>();
    if (!browser) {
        Log::Warning("No browser is available to open: " + address);
        return;
    }
    browser->OpenUrl(address);
}

}  // namespace tavrin
