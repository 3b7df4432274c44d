/*
 * Resolves resource paths to clips and keeps one entry per path, found or not.
 */
#include "engine/ui/audio/AudioClips.h"

#include <memory>
#include <string>
#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"

namespace tavrin {
namespace {
std::unordered_map<std::string, std::unique_ptr<AudioClip>>& Cache() {
    static std::unordered_map<std::string, std::unique_ptr<AudioClip>> cache;
    return cache;
}
}  // namespace

const AudioClip* LoadAudioClip(std::string_view path) {
    // The null entry goes in before the search, so a missing path is not searched for or logged
    // again.
    auto [it, inserted] = Cache().try_emplace(std::string(path));
    if (inserted) {
        auto file = Resources::Locate(path, ".wav");
        if (!file) file = Resources::Locate(path, ".ogg");
        if (file) it->second = std::make_unique<AudioClip>(AudioClip{std::string(path), *file});
        else Log::Warning("Audio clip not found: " + std::string(path));
    }
    // The clip is held by unique_ptr, so this address survives rehashing of the map.
    return it->second.get();
}

}  // namespace tavrin
