#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "game/economy/Reward.h"

namespace tavrin::config {

using Json = nlohmann::json;

// A designer file that does not say what its reader needs; the message names the entry ("pool[3].target").
struct Error : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Each throws Error naming `where` when the value is absent or of the wrong kind.
const Json& Field(const Json& object, std::string_view key, const std::string& where);
const Json& Array(const Json& object, std::string_view key, const std::string& where);
std::string String(const Json& object, std::string_view key, const std::string& where);
// A whole number from `minimum` up to INT32_MAX.
int32_t Int(const Json& object, std::string_view key, const std::string& where, int32_t minimum);
// {"type": "Coins" | "HintLetters" | "HintWords", "amount": 0 or more}
Reward ReadReward(const Json& value, const std::string& where);

std::string Join(const std::string& where, std::string_view key);
std::string Index(const std::string& where, size_t index);

// Parses the text and hands the root to `read`; none with the reason in `error` when either fails.
template <class T>
std::optional<T> ParseText(std::string_view text, const std::function<T(const Json&)>& read, std::string& error);

// "Config/<name>" read at run time. A missing or bad file logs "<file>: <reason>; using built-in
// defaults." and gives the defaults: the game goes on.
template <class T>
T Load(std::string_view resourcePath, const std::function<T(const Json&)>& read, T defaults);

// Non-template halves of the two above.
std::optional<Json> ParseRoot(std::string_view text, std::string& error);
std::optional<std::string> ReadResource(std::string_view resourcePath, std::string& file, std::string& error);
void ReportFallback(const std::string& file, const std::string& error);

template <class T>
std::optional<T> ParseText(std::string_view text, const std::function<T(const Json&)>& read, std::string& error) {
    const std::optional<Json> root = ParseRoot(text, error);
    if (!root) return std::nullopt;
    try {
        return read(*root);
    } catch (const Error& e) {
        error = e.what();
    } catch (const nlohmann::json::exception& e) {
        error = e.what();
    }
    return std::nullopt;
}

template <class T>
T Load(std::string_view resourcePath, const std::function<T(const Json&)>& read, T defaults) {
    std::string file;
    std::string error;
    const std::optional<std::string> text = ReadResource(resourcePath, file, error);
    std::optional<T> value = text ? ParseText<T>(*text, read, error) : std::nullopt;
    if (value) return std::move(*value);
    ReportFallback(file, error);
    return defaults;
}

}  // namespace tavrin::config
