#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace tavrin {

class AudioSource;
class SettingsService;
struct AudioClip;
struct SaveData;

// Music and short effects by name. Effects play on a small pool of sources taken in turn, so several can
// overlap; the music and sound switches of the settings mute the sources at once.
class SoundService final : public Component {
public:
    struct NamedClip {
        std::string name;
        const AudioClip* clip = nullptr;
    };

    static constexpr std::array<std::string_view, 14> EffectNames = {
        "button_click", "appear",      "shop_appear",  "popup_open",     "screen_fade",
        "tooltip_pop",  "level_locked", "word_row_appear", "word_correct", "word_incorrect",
        "level_complete", "reveal_letter", "reward_get", "hint_granted"};
    static constexpr std::string_view MusicClipName = "music_loop";

    static inline SoundService* Instance = nullptr;

    // The start-up hands the record over before the pool is built (the bootstrap's creation step runs
    // first). Should the pool already exist, the settings are applied again from the record.
    void Init(SaveData& data);

    // app/ sets these before the scene starts.
    void SetMusicSource(AudioSource* source) { _musicSource = source; }
    void SetSfxSourcePrefab(AudioSource* prefab) { _sfxSourcePrefab = prefab; }
    void SetSettingsService(SettingsService* settings) { _settingsService = settings; }
    void SetSfxClips(std::vector<NamedClip> clips);
    void SetSfxPoolSize(int32_t size) { _sfxPoolSize = size; }
    // Fills the table from "Audio/<name>" for every effect name and gives the music source "Audio/music_loop".
    void LoadDefaultClips();

    // Plays the named effect unless sound effects are switched off. A name missing from the table is
    // reported once and plays nothing.
    void PlaySFX(std::string_view clipName);

    AudioSource* MusicSource() const { return _musicSource; }
    const std::vector<AudioSource*>& SfxSources() const { return _sfxSources; }
    int32_t SfxIndex() const { return _sfxIndex; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    struct NameHash {
        using is_transparent = void;
        size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
    };

    void BuildLookup();
    void BuildPool();
    void ApplySettings();
    bool IsSoundOn() const;
    void ReportMissing(std::string_view clipName);

    SaveData* _data = nullptr;
    AudioSource* _musicSource = nullptr;
    AudioSource* _sfxSourcePrefab = nullptr;
    SettingsService* _settingsService = nullptr;
    std::vector<NamedClip> _sfxClips;
    std::unordered_map<std::string, const AudioClip*, NameHash, std::equal_to<>> _sfxClipByName;
    int32_t _sfxPoolSize = 5;
    std::vector<AudioSource*> _sfxSources;
    int32_t _sfxIndex = 0;
    bool _poolBuilt = false;
    ScopedConnection<> _settingsChanged;
    std::unordered_set<std::string, NameHash, std::equal_to<>> _reportedMissing;
};

}  // namespace tavrin
