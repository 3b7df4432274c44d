#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tavrin {

// The simulated network's behaviour, the "network" object of Config/ads.json. Seconds count game time on
// the manual clock and real time in a window.
struct SimulatedAdSettings {
    static constexpr std::string_view ResourcePath = "Config/ads";

    double initSeconds = 0.5;    // until the start answers
    int32_t initFailures = 0;    // the first N starts answer without a status
    double loadSeconds = 1.0;    // until a load answers
    double fillRate = 1.0;       // share of loads that bring an advert, 0..1
    double advertSeconds = 5.0;  // the test advert's countdown to its reward
    uint32_t seed = 1;           // of the fill draw

    static std::optional<SimulatedAdSettings> Parse(std::string_view json, std::string& error);
    // A missing or bad file logs a warning and gives the defaults.
    static SimulatedAdSettings Load();
};

}  // namespace tavrin
