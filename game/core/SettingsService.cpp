/*
 * Reads and writes the settings inside the save record handed to Init and keeps no copy of its
 * own. Before Init the getters return fixed defaults and the setters do nothing. Each setter
 * stores first, then informs listeners or the haptics switch, then asks the save manager for a
 * write.
 */
#include "game/core/SettingsService.h"

#include "game/core/SaveManager.h"
#include "game/feedback/Haptics.h"

namespace tavrin {
namespace {
// Namespace-level objects, because the getters return references that must outlive the call.
const SettingData DefaultSettings{};
const std::string NoLanguage;
}  // namespace

void SettingsService::Init(SaveData& data) { _data = &data; }

const SettingData& SettingsService::Settings() const { return _data ? _data->settings : DefaultSettings; }

const std::string& SettingsService::GetLanguage() const { return _data ? _data->languageCode : NoLanguage; }

void SettingsService::SetMusicEnabled(bool isEnabled) {
    if (!_data) return;
    _data->settings.isMusicOn = isEnabled;
    OnSoundSettingsChanged.Invoke();
    MarkSaveDirty();
}

void SettingsService::SetSoundEnabled(bool isEnabled) {
    if (!_data) return;
    _data->settings.isSoundOn = isEnabled;
    OnSoundSettingsChanged.Invoke();
    MarkSaveDirty();
}

void SettingsService::SetHapticsEnabled(bool isEnabled) {
    if (!_data) return;
    _data->settings.isHapticsOn = isEnabled;
    Haptics::Enabled = isEnabled;
    MarkSaveDirty();
}

void SettingsService::MarkSaveDirty() {
    if (SaveManager::I) SaveManager::I->MarkDirty();
}

}  // namespace tavrin
