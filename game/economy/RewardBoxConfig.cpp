/*
 * Reads the reward box's ladder and bonus from JSON. Parse and Load use the same Read function,
 * and Load also passes the built-in values.
 */
#include "game/economy/RewardBoxConfig.h"

#include "game/economy/ConfigJson.h"

namespace tavrin {
namespace {
RewardBoxConfig Read(const config::Json& root) {
    RewardBoxConfig result;
    const config::Json& ladder = config::Array(root, "ladder", "");
    // Read itself does not refuse an empty ladder, unlike the daily cycle's reader.
    for (size_t i = 0; i < ladder.size(); ++i)
        result.ladder.push_back(config::ReadReward(ladder[i], config::Index("ladder", i)));
    result.bonusReward = config::ReadReward(config::Field(root, "bonusReward", ""), "bonusReward");
    return result;
}
}  // namespace

RewardBoxConfig RewardBoxConfig::Defaults() {
    // The inner list fills the ladder and the last pair the bonus, following the order in which
    // the struct declares its members.
    return {{{RewardType::Coins, 50},
             {RewardType::HintLetters, 1},
             {RewardType::Coins, 100},
             {RewardType::HintWords, 1},
             {RewardType::Coins, 200}},
            {RewardType::HintLetters, 1}};
}

std::optional<RewardBoxConfig> RewardBoxConfig::Parse(std::string_view json, std::string& error) {
    return config::ParseText<RewardBoxConfig>(json, Read, error);
}

RewardBoxConfig RewardBoxConfig::Load() { return config::Load<RewardBoxConfig>(ResourcePath, Read, Defaults()); }

}  // namespace tavrin
