/*
 * Drives one backend voice from a component's settings and enable state. Play obtains the voice
 * through EnsureVoice; the other calls act on the device only while the voice belongs to the
 * current backend, because a voice number means nothing to another one.
 */
#include "engine/ui/audio/AudioSource.h"

#include <algorithm>

namespace tavrin {

bool AudioSource::EnsureVoice() {
    AudioBackend& backend = Audio::Backend();
    if (_backend == &backend && _voice != 0) return true;
    // A swapped backend (tests, a device that came back) gets a fresh voice; the old one is not touched.
    _backend = &backend;
    _voice = backend.OpenVoice(music);
    // Mute and volume may have been set before any voice existed, so they are sent now, before the
    // first clip starts.
    PushVolume();
    return _voice != 0;
}

void AudioSource::PushVolume() {
    // Muting sends 0 but keeps _volume, so unmuting restores the level.
    if (_voice != 0 && _backend == &Audio::Backend()) _backend->SetVolume(_voice, _mute ? 0.0f : _volume);
}

void AudioSource::SetMute(bool mute) {
    _mute = mute;
    PushVolume();
}

void AudioSource::SetVolume(float volume) {
    _volume = std::clamp(volume, 0.0f, 1.0f);
    PushVolume();
}

void AudioSource::Play() {
    if (!clip) {
        Stop();
        return;
    }
    if (!EnsureVoice()) return;
    _backend->Play(_voice, *clip, loop);
}

void AudioSource::Stop() {
    if (_voice != 0 && _backend == &Audio::Backend()) _backend->Stop(_voice);
}

bool AudioSource::IsPlaying() const {
    return _voice != 0 && _backend == &Audio::Backend() && _backend->IsPlaying(_voice);
}

void AudioSource::CopySettingsFrom(const AudioSource& other) {
    clip = other.clip;
    loop = other.loop;
    playOnAwake = other.playOnAwake;
    // Read only when a voice opens; an already open voice keeps its kind.
    music = other.music;
    _mute = other._mute;
    _volume = other._volume;
    PushVolume();
}

void AudioSource::OnEnable() {
    if (playOnAwake) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::OnDestroy() {
    if (_voice != 0 && _backend == &Audio::Backend()) _backend->CloseVoice(_voice);
    // Zero means no voice, so a later Play would open a new one.
    _voice = 0;
}

}  // namespace tavrin
