/*
 * Loads sounds through SDL_mixer on the first request for a path and hands back the same pointer
 * on later ones. Each path has one map entry holding its result, and the destructor frees whatever
 * did load.
 */
#include "backend/sdl/ClipCache.h"

#include "engine/core/Log.h"
#include "backend/sdl/SdlLibraries.h"

namespace tavrin {
namespace {
template <typename T>
T* Report(T* loaded, const std::string& file) {
    if (!loaded) Log::Warning("Sound file could not be loaded: " + file + ": " + Mix_GetError());
    return loaded;
}
}  // namespace

// The owner halts every channel and the music before the cache goes.
ClipCache::~ClipCache() {
    for (auto& [file, chunk] : _effects) {
        if (chunk) Mix_FreeChunk(chunk);
    }
    for (auto& [file, music] : _music) {
        if (music) Mix_FreeMusic(music);
    }
}

Mix_Chunk* ClipCache::Effect(const std::filesystem::path& file) {
    auto found = _effects.find(file.native());
    if (found != _effects.end()) return found->second;
    std::string name = file.string();
    // A null result is stored as well, so a broken file is neither read nor logged again; callers
    // must expect null each time.
    return _effects[file.native()] = Report(Mix_LoadWAV(name.c_str()), name);
}

Mix_Music* ClipCache::Music(const std::filesystem::path& file) {
    auto found = _music.find(file.native());
    if (found != _music.end()) return found->second;
    std::string name = file.string();
    return _music[file.native()] = Report(Mix_LoadMUS(name.c_str()), name);
}

}  // namespace tavrin
