#pragma once
#include "engine/core/Component.h"
#include "engine/ui/audio/AudioBackend.h"

namespace tavrin {

// One voice of the sound device. The voice opens on the first Play (so `music` can be set first) and
// closes with the component; disabling the component stops it.
class AudioSource : public Component {
public:
    const AudioClip* clip = nullptr;
    bool loop = false;
    bool playOnAwake = false;  // plays whenever the component is enabled
    bool music = false;        // a streamed voice rather than an effect channel

    bool Mute() const { return _mute; }
    void SetMute(bool mute);
    float Volume() const { return _volume; }
    void SetVolume(float volume);  // clamped to [0, 1]

    // Starts the clip from its beginning, cutting off what this source was playing. Without a clip it stops.
    void Play();
    void Stop();
    bool IsPlaying() const;

    // Settings of a template source (pools of effect sources are copies of one).
    void CopySettingsFrom(const AudioSource& other);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    bool EnsureVoice();
    void PushVolume();

    bool _mute = false;
    float _volume = 1;
    int _voice = 0;
    AudioBackend* _backend = nullptr;  // the backend the voice belongs to
};

}  // namespace tavrin
