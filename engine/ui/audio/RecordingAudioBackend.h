/*
 * Stands in for a sound device by keeping two public records: calls, the ordered log, and voices,
 * the latest state by id. Opening, closing, playing, stopping and volume changes update both,
 * while IsPlaying and Finish leave the log alone. Nothing plays in real time, so a voice counts as
 * playing until Stop, CloseVoice or Finish is called.
 */
#pragma once
#include <map>
#include <string>
#include <vector>

#include "engine/ui/audio/AudioBackend.h"

namespace tavrin {

// Test double: remembers every call and each voice's state. Install with Audio::SetBackend(&backend) and
// restore with Audio::SetBackend(nullptr) before it goes out of scope.
class RecordingAudioBackend final : public AudioBackend {
public:
    enum class CallKind { Open, Close, Play, Stop, Volume };
    struct Call {
        CallKind kind;
        int voice;
        std::string clip;  // Play
        bool loop = false;
        float volume = 0;  // Volume
    };
    // playCount goes up on every Play, including a restart of the same clip, and is not reset by
    // Stop or CloseVoice.
    struct Voice {
        bool music = false;
        bool open = true;
        bool playing = false;
        bool loop = false;
        float volume = 1;
        std::string clip;
        int playCount = 0;
    };

    int OpenVoice(bool music) override {
        // Ids start at 1 because AudioSource treats 0 as no voice. Closed voices stay in the map,
        // so their ids are not handed out again and their final state can still be inspected.
        const int id = static_cast<int>(voices.size()) + 1;
        voices[id].music = music;
        calls.push_back({CallKind::Open, id, {}});
        return id;
    }
    void CloseVoice(int voice) override {
        voices[voice].open = voices[voice].playing = false;
        calls.push_back({CallKind::Close, voice, {}});
    }
    void Play(int voice, const AudioClip& clip, bool loop) override {
        Voice& v = voices[voice];
        v.playing = true;
        v.loop = loop;
        v.clip = clip.name;
        ++v.playCount;
        calls.push_back({CallKind::Play, voice, clip.name, loop});
    }
    void Stop(int voice) override {
        voices[voice].playing = false;
        calls.push_back({CallKind::Stop, voice, {}});
    }
    void SetVolume(int voice, float volume) override {
        voices[voice].volume = volume;
        calls.push_back({CallKind::Volume, voice, {}, false, volume});
    }
    bool IsPlaying(int voice) override {
        // Uses find because operator[] would add a voice just by asking about it.
        auto it = voices.find(voice);
        return it != voices.end() && it->second.playing;
    }

    // The clip of a non-looping voice ran out.
    void Finish(int voice) { voices[voice].playing = false; }
    // Names of the clips played, in order.
    std::vector<std::string> PlayedClips() const {
        std::vector<std::string> names;
        for (const Call& c : calls)
            if (c.kind == CallKind::Play) names.push_back(c.clip);
        return names;
    }

    std::vector<Call> calls;
    std::map<int, Voice> voices;
};

}  // namespace tavrin
