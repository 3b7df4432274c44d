#pragma once
#include <SDL_mixer.h>

#include <filesystem>
#include <string>
#include <unordered_map>

namespace tavrin {

// Decoded effects and opened music tracks, loaded once per file; a file that fails is reported once.
class ClipCache {
public:
    ClipCache() = default;
    ~ClipCache();
    ClipCache(const ClipCache&) = delete;
    ClipCache& operator=(const ClipCache&) = delete;

    Mix_Chunk* Effect(const std::filesystem::path& file);
    Mix_Music* Music(const std::filesystem::path& file);

private:
    // Keyed by the path's own string, so a lookup of a known file allocates nothing.
    std::unordered_map<std::filesystem::path::string_type, Mix_Chunk*> _effects;
    std::unordered_map<std::filesystem::path::string_type, Mix_Music*> _music;
};

}  // namespace tavrin
