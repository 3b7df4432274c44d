/*
 * Reads the feature unlock list from a JSON resource, all or nothing. Load finds and reads the
 * file, Parse checks the array and ParseRecord each entry; one bad record discards the whole list,
 * so designer data and defaults never mix.
 */
#include "game/play/FeatureUnlockConfig.h"

#include <limits>
#include <nlohmann/json.hpp>

#include "engine/core/JsonText.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"

namespace tavrin {
namespace {
using Json = nlohmann::json;

std::optional<FeatureUnlock> ParseRecord(const Json& record) {
    if (!record.is_object()) return std::nullopt;
    const auto id = record.find("featureId");
    const auto level = record.find("unlockLevel");
    if (id == record.end() || !id->is_string()) return std::nullopt;
    if (level == record.end() || !level->is_number_integer()) return std::nullopt;
    // An unsigned number above the int64 range turns negative in this conversion, so the range
    // test below refuses it too. A level written as 3.0 has already failed the integer test.
    const int64_t value = level->get<int64_t>();
    if (value < 0 || value > std::numeric_limits<int32_t>::max()) return std::nullopt;
    return FeatureUnlock{id->get<std::string>(), static_cast<int32_t>(value)};
}
}  // namespace

std::vector<FeatureUnlock> FeatureUnlockConfig::Defaults() {
    // Levels count from 0, so 7 opens the reward box on the eighth level.
    return {{"profile", 1}, {"ranks", 2},        {"daily_quests", 3},
            {"shop", 4},    {"daily_rewards", 5}, {"reward_box", 7}};
}

std::optional<std::vector<FeatureUnlock>> FeatureUnlockConfig::Parse(std::string_view json) {
    const std::optional<Json> root = ParseJsonText(json);
    if (!root || !root->is_array()) return std::nullopt;
    std::vector<FeatureUnlock> features;
    features.reserve(root->size());
    for (const Json& record : *root) {
        std::optional<FeatureUnlock> feature = ParseRecord(record);
        if (!feature) return std::nullopt;
        features.push_back(std::move(*feature));
    }
    // An empty array is a valid result, not a failure: Load then returns no records instead of the
    // defaults.
    return features;
}

std::vector<FeatureUnlock> FeatureUnlockConfig::Load() {
    const auto path = Resources::Locate(ResourcePath, ".json");
    if (!path) {
        Log::Warning("Config file not found: " + std::string(ResourcePath) + ".json; using built-in defaults.");
        return Defaults();
    }
    const std::optional<std::string> text = ReadFileBytes(*path);
    std::optional<std::vector<FeatureUnlock>> features = text ? Parse(*text) : std::nullopt;
    if (features) return std::move(*features);
    Log::Warning("Config file is malformed: " + path->string() + "; using built-in defaults.");
    return Defaults();
}

}  // namespace tavrin
