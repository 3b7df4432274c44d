/*
 * Turns a JSON array of picture paths into the sprites a player can choose from. Load hands Parse
 * and Defaults to the shared config loader, so a missing or rejected file yields the built-in
 * paths; LoadSprites then maps paths to sprites one for one. A picture's position in the array is
 * the id that gets saved, so reordering the file changes what saved ids show.
 */
#include "game/progression/AvatarConfig.h"

#include <nlohmann/json.hpp>

#include "engine/ui/Sprite.h"

namespace tavrin {

std::vector<std::string> AvatarConfig::Defaults() {
    std::vector<std::string> paths;
    for (int i = 1; i <= 8; ++i) paths.push_back("Avatars/Avatar0" + std::to_string(i));
    return paths;
}

ConfigResult<std::vector<std::string>> AvatarConfig::Parse(std::string_view json) {
    using Result = ConfigResult<std::vector<std::string>>;
    // The false turns exceptions off: bad text comes back as a discarded value, tested next.
    const nlohmann::json root = nlohmann::json::parse(json.begin(), json.end(), nullptr, false);
    if (root.is_discarded()) return Result::Fail("not valid JSON");
    if (!root.is_array() || root.empty()) return Result::Fail("expected a non-empty array of picture paths");
    std::vector<std::string> paths;
    for (size_t i = 0; i < root.size(); ++i) {
        // One bad entry rejects the whole array; skipping it would shift every id after it.
        if (!root[i].is_string() || root[i].get<std::string>().empty())
            return Result::Fail("entry " + std::to_string(i) + ": is not a picture path");
        paths.push_back(root[i].get<std::string>());
    }
    return {std::move(paths), {}};
}

std::vector<std::string> AvatarConfig::Load() {
    return LoadConfig<std::vector<std::string>>(ResourcePath, "avatar pictures", Parse, Defaults);
}

std::vector<const Sprite*> AvatarConfig::LoadSprites(const std::vector<std::string>& paths) {
    std::vector<const Sprite*> sprites;
    sprites.reserve(paths.size());
    for (const std::string& path : paths) sprites.push_back(LoadSprite(path));
    return sprites;
}

}  // namespace tavrin
