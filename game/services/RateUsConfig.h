#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tavrin {

// The designers' rate-us thresholds, "Config/rate_us.json": the finished-level counts that open the popup
// (first, second) and the one that asks the store directly. 0 is never met.
struct RateUsConfig {
    static constexpr std::string_view ResourcePath = "Config/rate_us";

    int32_t firstTryAfterLevel = 3;
    int32_t secondTryAfterLevel = 10;
    int32_t thirdTryAfterLevelForced = 20;

    bool operator==(const RateUsConfig&) const = default;

    static std::optional<RateUsConfig> Parse(std::string_view json, std::string& error);
    static RateUsConfig Load();
};

}  // namespace tavrin
