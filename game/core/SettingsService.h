#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "game/core/SaveData.h"

namespace tavrin {

// The one place that changes the music, sound and haptics switches of the save record.
class SettingsService final : public Component {
public:
    // Called once at start-up, after the sound service and before feature unlocks.
    void Init(SaveData& data);

    const SettingData& Settings() const;
    // Every call stores, notifies and marks the save dirty, even when the value is unchanged.
    void SetMusicEnabled(bool isEnabled);
    void SetSoundEnabled(bool isEnabled);
    // Switches haptics at once; fires no event.
    void SetHapticsEnabled(bool isEnabled);
    const std::string& GetLanguage() const;

    Event<> OnSoundSettingsChanged;

private:
    static void MarkSaveDirty();

    SaveData* _data = nullptr;
};

}  // namespace tavrin
