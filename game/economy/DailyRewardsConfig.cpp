/*
 * Turns the reward cycle's JSON into a DailyRewardsConfig. Parse and Load hand the same Read
 * function to the shared config helpers, and Load passes the built-in cycle along with it.
 */
#include "game/economy/DailyRewardsConfig.h"

#include "game/economy/ConfigJson.h"

namespace tavrin {
namespace {
DailyRewardsConfig Read(const config::Json& root) {
    DailyRewardsConfig result;
    const config::Json& cycle = config::Array(root, "cycle", "");
    // Throwing here means that a config returned by Read has at least one entry.
    if (cycle.empty()) throw config::Error("cycle must hold at least one reward");
    for (size_t i = 0; i < cycle.size(); ++i) result.cycle.push_back(config::ReadReward(cycle[i], config::Index("cycle", i)));
    return result;
}
}  // namespace

DailyRewardsConfig DailyRewardsConfig::Defaults() {
    // The seventh entry sits at DailyRewardRules::BonusIndex (6). With a shorter cycle that index
    // is never reached and the bonus is never paid.
    return {{{RewardType::Coins, 100},
             {RewardType::HintLetters, 2},
             {RewardType::Coins, 200},
             {RewardType::HintWords, 1},
             {RewardType::Coins, 300},
             {RewardType::HintLetters, 3},
             {RewardType::Coins, 500}}};
}

std::optional<DailyRewardsConfig> DailyRewardsConfig::Parse(std::string_view json, std::string& error) {
    return config::ParseText<DailyRewardsConfig>(json, Read, error);
}

DailyRewardsConfig DailyRewardsConfig::Load() {
    return config::Load<DailyRewardsConfig>(ResourcePath, Read, Defaults());
}

}  // namespace tavrin
