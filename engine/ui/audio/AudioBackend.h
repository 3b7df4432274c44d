#pragma once
#include <filesystem>
#include <string>

namespace tavrin {

// A sound file known by its resource path ("Audio/button_click"); loading happens in the backend.
struct AudioClip {
    std::string name;
    std::filesystem::path file;
};

// What the engine's audio sources ask of the sound device. A voice is one audio source; a music voice is
// streamed, effect voices play decoded clips on mixer channels.
class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    virtual int OpenVoice(bool music) = 0;
    virtual void CloseVoice(int voice) = 0;
    virtual void Play(int voice, const AudioClip& clip, bool loop) = 0;
    virtual void Stop(int voice) = 0;
    virtual void SetVolume(int voice, float volume) = 0;  // 0 while muted
    virtual bool IsPlaying(int voice) = 0;
};

// No device (headless runs, tests): remembers nothing and plays nothing.
class NullAudioBackend final : public AudioBackend {
public:
    int OpenVoice(bool) override { return ++_next; }
    void CloseVoice(int) override {}
    void Play(int, const AudioClip&, bool) override {}
    void Stop(int) override {}
    void SetVolume(int, float) override {}
    bool IsPlaying(int) override { return false; }

private:
    int _next = 0;
};

class Audio {
public:
    static AudioBackend& Backend();
    static void SetBackend(AudioBackend* backend);  // null restores the silent backend
};

}  // namespace tavrin
