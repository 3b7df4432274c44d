/*
 * Reads the advert unit ids from JSON, with one reader shared by Parse, which takes given text,
 * and Load, which takes the resource.
 */
#include "game/services/AdMobConfig.h"

#include "game/economy/ConfigJson.h"

namespace tavrin {
namespace {
AdMobConfig Read(const config::Json& root) {
    const config::Json& units = config::Field(root, "units", "");
    // Filled by position: the order must match the field declarations, and since all four are
    // strings a swap would still compile.
    return {config::String(units, "androidRewardedId", "units"),
            config::String(units, "androidInterstitialId", "units"),
            config::String(units, "iosRewardedId", "units"),
            config::String(units, "iosInterstitialId", "units")};
}
}  // namespace

std::optional<AdMobConfig> AdMobConfig::Parse(std::string_view json, std::string& error) {
    return config::ParseText<AdMobConfig>(json, Read, error);
}

AdMobConfig AdMobConfig::Load() { return config::Load<AdMobConfig>(ResourcePath, Read, AdMobConfig{}); }

}  // namespace tavrin
