/*
 * Plays effects and music for numbered voices through SDL_mixer, and stays silent when no device
 * opens. A play call finds the voice, takes the clip from the cache and claims either a mixer
 * channel or the single music stream. The owner records say which voice made the latest claim, so
 * stop, volume and status calls reach the mixer only while the voice still owns its sound. Voices
 * can be opened, closed and given a volume without a device.
 */
#include "backend/sdl/SdlAudioBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>
#include <cstdio>
#include <string>

#if defined(__unix__)
#include <fcntl.h>
#include <unistd.h>
#endif

#include "backend/sdl/ClipCache.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "backend/sdl/SdlLibraries.h"

namespace tavrin {
namespace {
constexpr int SampleRate = 44100;
constexpr int ChunkFrames = 1024;

// MIX_MAX_VOLUME is 128, so 0.5 becomes 64; values outside 0 to 1 are clamped first.
int MixerVolume(float volume) { return static_cast<int>(std::lround(Clamp01(volume) * MIX_MAX_VOLUME)); }

// ALSA writes its own lines to standard error when there is no sound card; the one warning we log says it.
class QuietStandardError {
public:
#if defined(__unix__)
    QuietStandardError() {
        // Text already buffered must go out before the switch, or it would end up in /dev/null.
        std::fflush(stderr);
        _saved = dup(STDERR_FILENO);
        int null = open("/dev/null", O_WRONLY);
        if (null >= 0) dup2(null, STDERR_FILENO);
        if (null >= 0) close(null);
    }
    ~QuietStandardError() {
        if (_saved < 0) return;
        std::fflush(stderr);
        dup2(_saved, STDERR_FILENO);
        close(_saved);
    }
    QuietStandardError(const QuietStandardError&) = delete;
    QuietStandardError& operator=(const QuietStandardError&) = delete;

private:
    int _saved = -1;
#endif
};

std::string Reason(const char* error) { return error && *error ? error : "unknown error"; }

// Empty when the device is open, else the reason it is not.
std::string TryOpenDevice() {
    // Lasts until this function returns, so OpenDevice logs its warning after standard error is
    // back.
    QuietStandardError quiet;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return Reason(SDL_GetError());
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudio(SampleRate, MIX_DEFAULT_FORMAT, 2, ChunkFrames) == 0) {
        // The channel count must match the range that FreeChannel and OwnsChannel work with.
        Mix_AllocateChannels(SdlAudioBackend::EffectChannels);
        return {};
    }
    // Copied before the shutdown calls below, which may change SDL's error text.
    std::string error = Reason(Mix_GetError());
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return error;
}

bool OpenDevice() {
    std::string error = TryOpenDevice();
    if (error.empty()) return true;
    Log::Warning("No sound device, the game stays silent: " + error);
    return false;
}
}  // namespace

SdlAudioBackend::SdlAudioBackend() : _device(OpenDevice()), _clips(std::make_unique<ClipCache>()) {}

SdlAudioBackend::~SdlAudioBackend() {
    // Without a device there is nothing to undo: TryOpenDevice has shut down what it started, and
    // Play never reached the cache.
    if (!_device) return;
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    // The clips go after all sound is halted, since the mixer must not be playing a chunk as it is
    // freed, and before the mixer itself closes.
    _clips.reset();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

int SdlAudioBackend::OpenVoice(bool music) {
    for (size_t i = 0; i < _voices.size(); ++i) {
        if (_voices[i].open) continue;
        // A closed voice's number is used again: after closing voice 2 of 3, the next call returns
        // 2. Callers must forget a number once they close it.
        _voices[i] = {true, music, 1, -1};
        return static_cast<int>(i) + 1;
    }
    _voices.push_back({true, music, 1, -1});
    return static_cast<int>(_voices.size());
}

void SdlAudioBackend::CloseVoice(int voice) {
    Voice* v = Find(voice);
    if (!v) return;
    // Stop looks the voice up through Find, so it has to run while the voice is still open.
    Stop(voice);
    v->open = false;
}

void SdlAudioBackend::Play(int voice, const AudioClip& clip, bool loop) {
    Voice* v = Find(voice);
    if (!v || !_device) return;
    // Comes before loading, so a voice whose new clip fails falls silent instead of carrying on
    // with the old one.
    Stop(voice);
    if (v->music) {
        PlayMusic(voice, *v, clip, loop);
    } else {
        PlayEffect(voice, *v, clip, loop);
    }
}

void SdlAudioBackend::Stop(int voice) {
    Voice* v = Find(voice);
    if (!v || !_device) return;
    if (v->music) {
        // Another voice may have started its own track since, and halting here would cut that one
        // off.
        if (_musicOwner != voice) return;
        Mix_HaltMusic();
        _musicOwner = 0;
        return;
    }
    if (OwnsChannel(voice, *v)) {
        Mix_HaltChannel(v->channel);
        _channelOwner[static_cast<size_t>(v->channel)] = 0;
    }
    v->channel = -1;
}

void SdlAudioBackend::SetVolume(int voice, float volume) {
    Voice* v = Find(voice);
    if (!v) return;
    // Kept even when nothing plays, because PlayEffect and PlayMusic apply it at the next start.
    v->volume = volume;
    if (!_device) return;
    if (v->music && _musicOwner == voice) Mix_VolumeMusic(MixerVolume(volume));
    if (!v->music && OwnsChannel(voice, *v)) Mix_Volume(v->channel, MixerVolume(volume));
}

bool SdlAudioBackend::IsPlaying(int voice) {
    Voice* v = Find(voice);
    if (!v || !_device) return false;
    if (v->music) return _musicOwner == voice && Mix_PlayingMusic() != 0;
    return OwnsChannel(voice, *v) && Mix_Playing(v->channel) != 0;
}

SdlAudioBackend::Voice* SdlAudioBackend::Find(int voice) {
    // Numbers start at 1, which leaves 0 free to mean "no voice" in the owner records.
    if (voice <= 0 || static_cast<size_t>(voice) > _voices.size()) return nullptr;
    Voice& v = _voices[static_cast<size_t>(voice) - 1];
    return v.open ? &v : nullptr;
}

// A finished effect's channel may since have gone to another voice.
bool SdlAudioBackend::OwnsChannel(int voice, const Voice& v) const {
    return v.channel >= 0 && v.channel < EffectChannels && _channelOwner[static_cast<size_t>(v.channel)] == voice;
}

void SdlAudioBackend::PlayEffect(int voice, Voice& v, const AudioClip& clip, bool loop) {
    Mix_Chunk* chunk = _clips->Effect(clip.file);
    int channel = chunk ? FreeChannel() : -1;
    if (channel < 0) return;
    // FreeChannel may hand over a busy channel, whose effect ends here. Its former voice loses the
    // channel once the owner entry below is overwritten.
    Mix_HaltChannel(channel);
    Mix_Volume(channel, MixerVolume(v.volume));
    if (Mix_PlayChannel(channel, chunk, loop ? -1 : 0) < 0) return;
    _channelOwner[static_cast<size_t>(channel)] = voice;
    // A running count serves as the start time: a higher number means a later start.
    _channelStart[static_cast<size_t>(channel)] = ++_plays;
    v.channel = channel;
}

void SdlAudioBackend::PlayMusic(int voice, Voice& v, const AudioClip& clip, bool loop) {
    Mix_Music* music = _clips->Music(clip.file);
    if (!music) return;
    Mix_VolumeMusic(MixerVolume(v.volume));
    // Starting a track replaces the one playing, so the former owner loses the stream when
    // _musicOwner changes.
    if (Mix_PlayMusic(music, loop ? -1 : 0) < 0) return;
    _musicOwner = voice;
}

// A silent channel, else the one that has played longest: a new effect wins over the oldest.
int SdlAudioBackend::FreeChannel() const {
    int oldest = 0;
    for (int channel = 0; channel < EffectChannels; ++channel) {
        if (!Mix_Playing(channel)) return channel;
        // Matters only when every channel is busy: with starts 7, 3 and 5 among three channels,
        // channel 1 is given up.
        if (_channelStart[static_cast<size_t>(channel)] < _channelStart[static_cast<size_t>(oldest)]) oldest = channel;
    }
    return oldest;
}

}  // namespace tavrin
