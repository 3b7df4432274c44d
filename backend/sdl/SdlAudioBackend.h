#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/ui/audio/AudioBackend.h"

namespace tavrin {

class ClipCache;

// Audio sources on SDL_mixer: effect voices share a pool of mixer channels, music voices share the one
// music stream (the last one played holds it). Without a sound device it plays nothing and says so once.
class SdlAudioBackend final : public AudioBackend {
public:
    static constexpr int EffectChannels = 16;

    SdlAudioBackend();
    ~SdlAudioBackend() override;
    SdlAudioBackend(const SdlAudioBackend&) = delete;
    SdlAudioBackend& operator=(const SdlAudioBackend&) = delete;

    bool HasDevice() const { return _device; }

    int OpenVoice(bool music) override;
    void CloseVoice(int voice) override;
    void Play(int voice, const AudioClip& clip, bool loop) override;
    void Stop(int voice) override;
    void SetVolume(int voice, float volume) override;
    bool IsPlaying(int voice) override;

private:
    struct Voice {
        bool open = false;
        bool music = false;
        float volume = 1;
        int channel = -1;
    };

    Voice* Find(int voice);
    bool OwnsChannel(int voice, const Voice& v) const;
    void PlayEffect(int voice, Voice& v, const AudioClip& clip, bool loop);
    void PlayMusic(int voice, Voice& v, const AudioClip& clip, bool loop);
    int FreeChannel() const;

    bool _device = false;
    std::unique_ptr<ClipCache> _clips;
    std::vector<Voice> _voices;  // voice id - 1
    std::array<int, EffectChannels> _channelOwner{};
    std::array<uint64_t, EffectChannels> _channelStart{};  // play order, to find the oldest effect
    uint64_t _plays = 0;
    int _musicOwner = 0;
};

}  // namespace tavrin
