/*
 * Reads the rank ladder from JSON and turns it into tiers for the rank service. Load passes Parse
 * and Defaults to the shared loader. Parse takes entries in order, checks an entry's fields and
 * then its place after the one before, and stops at the first problem, so a file is used whole or
 * not at all. ToTiers then loads the icons.
 */
#include "game/progression/RankConfig.h"

#include <limits>
#include <nlohmann/json.hpp>

#include "engine/ui/Sprite.h"

namespace tavrin {
namespace {
using Json = nlohmann::json;

// Gives a value only for a JSON integer from min to INT32_MAX; a missing key, 5.0 or "5" gives
// none.
std::optional<int32_t> Int32(const Json& record, const char* key, int64_t min) {
    const auto it = record.find(key);
    if (it == record.end() || !it->is_number_integer()) return std::nullopt;
    // Read in 64 bits so the range is tested before narrowing: 3000000000 is seen as it is and
    // refused.
    const int64_t value = it->get<int64_t>();
    if (value < min || value > std::numeric_limits<int32_t>::max()) return std::nullopt;
    return static_cast<int32_t>(value);
}

// Names match exactly, case included: "coins" gives none.
std::optional<RewardType> TypeNamed(const Json& value) {
    if (!value.is_string()) return std::nullopt;
    const std::string name = value.get<std::string>();
    if (name == "Coins") return RewardType::Coins;
    if (name == "HintLetters") return RewardType::HintLetters;
    if (name == "HintWords") return RewardType::HintWords;
    return std::nullopt;
}

// Empty text when the entry is good.
std::string ParseTier(const Json& record, RankTierConfig& tier) {
    if (!record.is_object()) return "is not an object";
    const auto required = Int32(record, "trophiesRequired", 0);
    if (!required) return "\"trophiesRequired\" is missing or not a whole number from 0";
    const auto icon = record.find("icon");
    if (icon == record.end() || !icon->is_string()) return "\"icon\" is missing or not text";
    const auto reward = record.find("reward");
    if (reward == record.end() || !reward->is_object()) return "\"reward\" is missing or not an object";
    // The key is checked first because [] on a const JSON object must not be given an absent key.
    const auto type = reward->contains("type") ? TypeNamed((*reward)["type"]) : std::nullopt;
    if (!type) return "\"reward.type\" is not Coins, HintLetters or HintWords";
    const auto amount = Int32(*reward, "amount", 0);
    if (!amount) return "\"reward.amount\" is missing or not a whole number from 0";
    // Written only after all fields have passed, so a refused entry leaves the tier at its
    // defaults.
    tier = {*required, icon->get<std::string>(), {*type, *amount}};
    return {};
}

// Equal requirements are refused as well: 40 after 40 fails. RankLadder::CurrentTierIndex stops at
// the first tier not met, so a table out of order would hide tiers behind a higher one.
std::string CheckOrder(const std::vector<RankTierConfig>& tiers, size_t i) {
    if (i > 0 && tiers[i].trophiesRequired <= tiers[i - 1].trophiesRequired)
        return "\"trophiesRequired\" must be above the entry before it";
    return {};
}
}  // namespace

// The shipped ladder: at 5 to 14 trophies a win, the top takes about four hundred levels.
std::vector<RankTierConfig> RankConfig::Defaults() {
    using enum RewardType;
    // The two arrays run in step, 12 entries each, and the loop counts only this one, so a tier
    // added here needs its reward below. The first requirement is 0, so a player without trophies
    // already has a rank.
    const int32_t required[] = {0, 40, 100, 200, 350, 550, 800, 1100, 1500, 2000, 2800, 4000};
    const Reward rewards[] = {{Coins, 100}, {HintLetters, 2}, {Coins, 200},  {HintWords, 1},
                              {Coins, 300}, {HintLetters, 4}, {Coins, 500},  {HintWords, 2},
                              {Coins, 750}, {HintLetters, 8}, {Coins, 1000}, {HintWords, 5}};
    std::vector<RankTierConfig> tiers;
    for (size_t i = 0; i < std::size(required); ++i) {
        // Pads to two digits: i = 8 gives "09", i = 9 gives "10".
        const std::string number = (i < 9 ? "0" : "") + std::to_string(i + 1);
        tiers.push_back({required[i], "Ranks/Rank" + number, rewards[i]});
    }
    return tiers;
}

ConfigResult<std::vector<RankTierConfig>> RankConfig::Parse(std::string_view json) {
    using Result = ConfigResult<std::vector<RankTierConfig>>;
    const Json root = Json::parse(json.begin(), json.end(), nullptr, false);
    if (root.is_discarded()) return Result::Fail("not valid JSON");
    if (!root.is_array() || root.empty()) return Result::Fail("expected a non-empty array of tiers");
    // Sized up front, so ParseTier fills each tier in place and CheckOrder can look back at the
    // previous one.
    std::vector<RankTierConfig> tiers(root.size());
    for (size_t i = 0; i < root.size(); ++i) {
        std::string error = ParseTier(root[i], tiers[i]);
        // Runs only on a good entry; a refused one would be compared by its default requirement of
        // 0.
        if (error.empty()) error = CheckOrder(tiers, i);
        if (!error.empty()) return Result::Fail("entry " + std::to_string(i) + ": " + error);
    }
    return {std::move(tiers), {}};
}

std::vector<RankTierConfig> RankConfig::Load() {
    return LoadConfig<std::vector<RankTierConfig>>(ResourcePath, "rank tiers", Parse, Defaults);
}

std::vector<RankTier> RankConfig::ToTiers(const std::vector<RankTierConfig>& configs) {
    std::vector<RankTier> tiers;
    tiers.reserve(configs.size());
    // Keeps the order of the configs, because the saved claimed index is a position in this list.
    for (const RankTierConfig& c : configs) tiers.push_back({{}, c.trophiesRequired, LoadSprite(c.iconPath), c.reward});
    return tiers;
}

}  // namespace tavrin
