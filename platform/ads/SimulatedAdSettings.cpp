/*
 * Turns the ad settings file into a checked settings object. Load finds and reads the file, then
 * hands its text to Parse, which checks each value through small helpers that share one error
 * string. A single bad value rejects the whole file, while a missing key just keeps its default.
 */
#include "platform/ads/SimulatedAdSettings.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"

namespace tavrin {
namespace {
using Json = nlohmann::json;

double Seconds(const Json& network, const char* key, double fallback, std::string& error) {
    if (!network.contains(key)) return fallback;
    const Json& value = network[key];
    if (value.is_number() && value.get<double>() >= 0 && value.get<double>() <= 3600) return value.get<double>();
    error = std::string("network.") + key + " must be a number of seconds from 0 to 3600";
    return fallback;
}

// Accepts only numbers the parser stored as unsigned, so -1, 2.0 and "2" are all refused. The cap
// of one billion also keeps the cast to int32_t in range.
template <class T>
T Whole(const Json& network, const char* key, T fallback, std::string& error) {
    if (!network.contains(key)) return fallback;
    const Json& value = network[key];
    if (value.is_number_unsigned() && value.get<uint64_t>() <= 1'000'000'000) return static_cast<T>(value.get<uint64_t>());
    error = std::string("network.") + key + " must be a whole number from 0 up";
    return fallback;
}
}  // namespace

std::optional<SimulatedAdSettings> SimulatedAdSettings::Parse(std::string_view json, std::string& error) {
    const Json root = Json::parse(json.begin(), json.end(), nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        error = "not valid JSON";
        return std::nullopt;
    }
    SimulatedAdSettings s;
    if (!root.contains("network")) return s;
    const Json& n = root["network"];
    if (!n.is_object()) {
        error = "network must be an object";
        return std::nullopt;
    }
    s.initSeconds = Seconds(n, "initSeconds", s.initSeconds, error);
    s.loadSeconds = Seconds(n, "loadSeconds", s.loadSeconds, error);
    s.advertSeconds = Seconds(n, "advertSeconds", s.advertSeconds, error);
    s.initFailures = Whole<int32_t>(n, "initFailures", s.initFailures, error);
    s.seed = Whole<uint32_t>(n, "seed", s.seed, error);
    if (n.contains("fillRate")) {
        const Json& f = n["fillRate"];
        if (f.is_number() && f.get<double>() >= 0 && f.get<double>() <= 1) s.fillRate = f.get<double>();
        else error = "network.fillRate must be a number from 0 to 1";
    }
    // The helpers set error but do not clear it, so the caller must pass it in empty or a good
    // network object is refused here. With several bad values, the last one checked is reported.
    if (!error.empty()) return std::nullopt;
    return s;
}

SimulatedAdSettings SimulatedAdSettings::Load() {
    std::string file = std::string(ResourcePath) + ".json";
    std::string error = "file not found";
    if (const auto path = Resources::Locate(ResourcePath, ".json")) {
        file = path->string();
        const std::optional<std::string> text = ReadFileBytes(*path);
        error = "file could not be read";
        if (text) {
            // Without this, the text set just above would still be in error and make Parse refuse
            // good values.
            error.clear();
            if (auto settings = Parse(*text, error)) return *settings;
        }
    }
    Log::Warning(file + ": " + error + "; using built-in defaults.");
    return {};
}

}  // namespace tavrin
