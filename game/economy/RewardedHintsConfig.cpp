/*
 * Reads the advert rewards for hints from JSON and rejects currencies that do not fit their place.
 * Parse and Load share the same Read function, so text and resource follow the same rules. A
 * broken rule throws config::Error out of Read, which leaves no half-filled result behind.
 */
#include "game/economy/RewardedHintsConfig.h"

#include "game/economy/ConfigJson.h"

namespace tavrin {
namespace {
Reward ReadHint(const config::Json& value, const std::string& where) {
    const Reward reward = config::ReadReward(value, where);
    // Either hint type is accepted in the shop, in any order or mix; only coins are refused.
    if (reward.type == RewardType::Coins) throw config::Error(where + " must be hint letters or hint words");
    return reward;
}

Reward ReadOffer(const config::Json& root, const char* key, RewardType type) {
    const Reward reward = config::ReadReward(config::Field(root, key, ""), key);
    // Letters under "offerWords" are an error even though they are a valid reward elsewhere.
    if (reward.type != type) throw config::Error(std::string(key) + ".type must be " + std::string(RewardTypeName(type)));
    return reward;
}

RewardedHintsConfig Read(const config::Json& root) {
    RewardedHintsConfig result;
    result.offerLetters = ReadOffer(root, "offerLetters", RewardType::HintLetters);
    result.offerWords = ReadOffer(root, "offerWords", RewardType::HintWords);
    const config::Json& shop = config::Array(root, "shop", "");
    for (size_t i = 0; i < shop.size(); ++i) result.shop.push_back(ReadHint(shop[i], config::Index("shop", i)));
    return result;
}
}  // namespace

RewardedHintsConfig RewardedHintsConfig::Defaults() {
    // Filled by position: swapping the two offer fields in the struct would still compile but
    // exchange their rewards. These values do not pass through Read's checks.
    return {{RewardType::HintLetters, 3},
            {RewardType::HintWords, 1},
            {{RewardType::HintLetters, 2}, {RewardType::HintWords, 1}}};
}

std::optional<RewardedHintsConfig> RewardedHintsConfig::Parse(std::string_view json, std::string& error) {
    return config::ParseText<RewardedHintsConfig>(json, Read, error);
}

RewardedHintsConfig RewardedHintsConfig::Load() {
    return config::Load<RewardedHintsConfig>(ResourcePath, Read, Defaults());
}

}  // namespace tavrin
