#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "game/progression/ConfigFile.h"

namespace tavrin {

struct Sprite;

// The avatar pictures in id order, "Config/avatars.json": ["Avatars/Avatar01", ...].
class AvatarConfig {
public:
    static constexpr std::string_view ResourcePath = "Config/avatars";

    static std::vector<std::string> Defaults();
    static ConfigResult<std::vector<std::string>> Parse(std::string_view json);
    static std::vector<std::string> Load();
    // A picture that cannot be loaded keeps its place as none, so the ids of the others stay.
    static std::vector<const Sprite*> LoadSprites(const std::vector<std::string>& paths);
};

}  // namespace tavrin
