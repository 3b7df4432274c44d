/*
 * Plays named effects on a pool of audio sources and runs the music source, muting both by the
 * settings in the save record. Awake claims the shared instance, builds the pool, subscribes to
 * setting changes and applies the current settings; PlaySFX then finds its clip in the table that
 * SetSfxClips built. Pool size, prefab and settings service are read only in Awake, so they must
 * be set before it runs, while Init also works afterwards.
 */
#include "game/feedback/SoundService.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/ui/audio/AudioClips.h"
#include "engine/ui/audio/AudioSource.h"
#include "game/core/SaveData.h"
#include "game/core/SettingsService.h"

namespace tavrin {
namespace {
// Read in place of the record's settings while _data is still null.
const SettingData DefaultSettings{};

std::string AudioPath(std::string_view name) {
    std::string path = "Audio/";
    path += name;
    return path;
}
}  // namespace

void SoundService::Init(SaveData& data) {
    _data = &data;
    if (_poolBuilt) ApplySettings();
}

void SoundService::SetSfxClips(std::vector<NamedClip> clips) {
    _sfxClips = std::move(clips);
    BuildLookup();
}

void SoundService::LoadDefaultClips() {
    std::vector<NamedClip> clips;
    clips.reserve(EffectNames.size());
    for (std::string_view name : EffectNames) clips.push_back({std::string(name), LoadAudioClip(AudioPath(name))});
    SetSfxClips(std::move(clips));
    // The music source must be set before this call, or it gets no clip here.
    if (_musicSource) _musicSource->clip = LoadAudioClip(AudioPath(MusicClipName));
}

void SoundService::Awake() {
    if (Instance && Instance != this) {
        GetScene().Destroy(Owner());
        return;
    }
    Instance = this;
    if (!_data) Log::Warning("Sound service started before the save was handed over; default settings apply.");
    // The lookup is already current: SetSfxClips builds it, and rebuilding would report duplicates twice.
    BuildPool();
    if (_settingsService)
        _settingsChanged = ScopedConnection<>(_settingsService->OnSoundSettingsChanged, [this] { ApplySettings(); });
    ApplySettings();
}

void SoundService::OnDestroy() {
    _settingsChanged.Reset();
    if (Instance == this) Instance = nullptr;
}

void SoundService::BuildLookup() {
    _sfxClipByName.clear();
    // try_emplace keeps the first clip listed under a name, so a later duplicate is reported and
    // ignored.
    for (const NamedClip& entry : _sfxClips)
        if (!_sfxClipByName.try_emplace(entry.name, entry.clip).second)
            Log::Warning("Sound effect listed twice: " + entry.name);
}

void SoundService::BuildPool() {
    // A negative size counts as zero.
    const int32_t count = _sfxPoolSize > 0 ? _sfxPoolSize : 0;
    _sfxSources.reserve(static_cast<size_t>(count));
    for (int32_t i = 0; i < count; ++i) {
        auto& source = Owner().CreateChild("SfxSource" + std::to_string(i)).AddComponent<AudioSource>();
        if (_sfxSourcePrefab) source.CopySettingsFrom(*_sfxSourcePrefab);
        _sfxSources.push_back(&source);
    }
    _poolBuilt = true;
}

void SoundService::ApplySettings() {
    const SettingData& settings = _data ? _data->settings : DefaultSettings;
    if (_musicSource) {
        _musicSource->SetMute(!settings.isMusicOn);
        if (settings.isMusicOn) _musicSource->Play();  // from the start, even when it was playing
        else _musicSource->Stop();
    }
    for (AudioSource* source : _sfxSources) source->SetMute(!settings.isSoundOn);
}

bool SoundService::IsSoundOn() const { return (_data ? _data->settings : DefaultSettings).isSoundOn; }

void SoundService::PlaySFX(std::string_view clipName) {
    // The empty-pool check also protects the indexing and the modulo below.
    if (!IsSoundOn() || _sfxSources.empty()) return;
    auto it = _sfxClipByName.find(clipName);
    // A name listed with a null clip counts as missing too.
    if (it == _sfxClipByName.end() || !it->second) {
        ReportMissing(clipName);
        return;
    }
    AudioSource* source = _sfxSources[static_cast<size_t>(_sfxIndex)];
    source->clip = it->second;
    source->Play();  // cuts off what this source was still playing
    // With five sources the index runs 0, 1, 2, 3, 4 and back to 0, so a sixth effect reuses the
    // source that was started longest ago.
    _sfxIndex = (_sfxIndex + 1) % static_cast<int32_t>(_sfxSources.size());
}

void SoundService::ReportMissing(std::string_view clipName) {
    if (_reportedMissing.contains(clipName)) return;
    _reportedMissing.emplace(clipName);
    Log::Warning("Sound effect not found: " + std::string(clipName));
}

}  // namespace tavrin
