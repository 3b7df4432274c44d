/*
 * Reads the thresholds from JSON; Parse and Load share Read, so a given text and the stored
 * resource follow the same rules, and Load also supplies the struct's defaults of 3, 10 and 20.
 */
#include "game/services/RateUsConfig.h"

#include "game/economy/ConfigJson.h"

namespace tavrin {
namespace {
RateUsConfig Read(const config::Json& root) {
    RateUsConfig result;
    result.firstTryAfterLevel = config::Int(root, "firstTryAfterLevel", "", 0);
    result.secondTryAfterLevel = config::Int(root, "secondTryAfterLevel", "", 0);
    result.thirdTryAfterLevelForced = config::Int(root, "thirdTryAfterLevelForced", "", 0);
    return result;
}
}  // namespace

std::optional<RateUsConfig> RateUsConfig::Parse(std::string_view json, std::string& error) {
    return config::ParseText<RateUsConfig>(json, Read, error);
}

RateUsConfig RateUsConfig::Load() { return config::Load<RateUsConfig>(ResourcePath, Read, RateUsConfig{}); }

}  // namespace tavrin
