#pragma once
#include <optional>
#include <string_view>
#include <vector>

#include "game/play/FeatureUnlock.h"

namespace tavrin {

// The designers' unlock levels, "Config/features.json": [{"featureId": "...", "unlockLevel": 3}, ...].
class FeatureUnlockConfig {
public:
    static constexpr std::string_view ResourcePath = "Config/features";

    // Used when the file is missing or malformed.
    static std::vector<FeatureUnlock> Defaults();
    // None unless the text is an array of records that each have a string id and an integer level.
    static std::optional<std::vector<FeatureUnlock>> Parse(std::string_view json);
    // The file's records, or the defaults with a warning naming the file.
    static std::vector<FeatureUnlock> Load();
};

}  // namespace tavrin
