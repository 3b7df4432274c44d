/*
 * Supplies the checked readers and file steps that the config templates are built on. Field is the
 * base: the list, text and number readers go through it, so an absent key or a non-object parent
 * raises an Error that names the place. ParseRoot and ReadResource instead report failure through
 * an empty optional and a reason text, which ReportFallback can log.
 */
#include "game/economy/ConfigJson.h"

#include <limits>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"

namespace tavrin::config {
namespace {
std::optional<RewardType> RewardTypeNamed(std::string_view name) {
    if (name == "Coins") return RewardType::Coins;
    if (name == "HintLetters") return RewardType::HintLetters;
    if (name == "HintWords") return RewardType::HintWords;
    return std::nullopt;
}
}  // namespace

// An empty where means the root, so the key stands alone: "pool" stays pool, while "pool[3]" and
// "target" give pool[3].target.
std::string Join(const std::string& where, std::string_view key) {
    return where.empty() ? std::string(key) : where + "." + std::string(key);
}

std::string Index(const std::string& where, size_t index) { return where + "[" + std::to_string(index) + "]"; }

// Returns a reference into object, so the caller's document must outlive it.
const Json& Field(const Json& object, std::string_view key, const std::string& where) {
    if (!object.is_object()) throw Error((where.empty() ? std::string("the file") : where) + " must be an object");
    const auto it = object.find(key);
    if (it == object.end()) throw Error(Join(where, key) + " is missing");
    return *it;
}

const Json& Array(const Json& object, std::string_view key, const std::string& where) {
    const Json& value = Field(object, key, where);
    if (!value.is_array()) throw Error(Join(where, key) + " must be a list");
    return value;
}

std::string String(const Json& object, std::string_view key, const std::string& where) {
    const Json& value = Field(object, key, where);
    if (!value.is_string() || value.get_ref<const std::string&>().empty())
        throw Error(Join(where, key) + " must be a non-empty text");
    return value.get<std::string>();
}

int32_t Int(const Json& object, std::string_view key, const std::string& where, int32_t minimum) {
    const Json& value = Field(object, key, where);
    constexpr int64_t Max = std::numeric_limits<int32_t>::max();
    // The parser stores non-negative integers as unsigned, so the value is compared with the
    // maximum before any cast to signed; 4294967296 is refused rather than wrapped to 0.
    if (value.is_number_unsigned() && value.get<uint64_t>() <= static_cast<uint64_t>(Max) &&
        static_cast<int64_t>(value.get<uint64_t>()) >= minimum)
        return static_cast<int32_t>(value.get<uint64_t>());
    // Signed storage, which the parser uses for negatives, passes only when minimum allows it. A
    // fraction type such as 3.0 matches neither branch and is refused.
    if (value.is_number_integer() && !value.is_number_unsigned() && value.get<int64_t>() >= minimum &&
        value.get<int64_t>() <= Max)
        return static_cast<int32_t>(value.get<int64_t>());
    throw Error(Join(where, key) + " must be a whole number from " + std::to_string(minimum) + " up");
}

Reward ReadReward(const Json& value, const std::string& where) {
    const std::string typeName = String(value, "type", where);
    const std::optional<RewardType> type = RewardTypeNamed(typeName);
    if (!type) throw Error(Join(where, "type") + " \"" + typeName + "\" is not Coins, HintLetters or HintWords");
    return Reward{*type, Int(value, "amount", where, 0)};
}

std::optional<Json> ParseRoot(std::string_view text, std::string& error) {
    // With exceptions switched off, bad input yields a discarded value instead of a throw.
    Json root = Json::parse(text.begin(), text.end(), nullptr, false);
    if (!root.is_discarded()) return root;
    error = "not valid JSON";
    return std::nullopt;
}

std::optional<std::string> ReadResource(std::string_view resourcePath, std::string& file, std::string& error) {
    // A provisional name, so the fallback log can name the file even when none is located; the
    // located path replaces it.
    file = std::string(resourcePath) + ".json";
    const auto path = Resources::Locate(resourcePath, ".json");
    if (!path) {
        error = "file not found";
        return std::nullopt;
    }
    file = path->string();
    std::optional<std::string> text = ReadFileBytes(*path);
    if (!text) error = "file could not be read";
    return text;
}

void ReportFallback(const std::string& file, const std::string& error) {
    Log::Warning(file + ": " + error + "; using built-in defaults.");
}

}  // namespace tavrin::config
