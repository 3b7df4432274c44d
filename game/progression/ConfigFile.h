#pragma once
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace tavrin {

// What a config parser gives back: the value, or the first problem in words ("entry 3: ...").
template <class T>
struct ConfigResult {
    std::optional<T> value;
    std::string error;
    static ConfigResult Fail(std::string message) { return {std::nullopt, std::move(message)}; }
};

// Reads "<resourcePath>.json" through the resources; none, with a warning "Config/x.json: message; using
// the built-in <what>." when it is missing or its text does not parse.
std::optional<std::string> LoadConfigText(std::string_view resourcePath, std::string_view what);
void WarnConfigFallback(std::string_view resourcePath, std::string_view message, std::string_view what);

template <class T>
T LoadConfig(std::string_view resourcePath, std::string_view what,
             const std::function<ConfigResult<T>(std::string_view)>& parse, const std::function<T()>& defaults) {
    const std::optional<std::string> text = LoadConfigText(resourcePath, what);
    if (!text) return defaults();
    ConfigResult<T> result = parse(*text);
    if (result.value) return std::move(*result.value);
    WarnConfigFallback(resourcePath, result.error, what);
    return defaults();
}

}  // namespace tavrin
