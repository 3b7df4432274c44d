#pragma once
#include <cstdint>
#include <limits>

namespace tavrin {

// Balances and counters are int32 in the save file; sums clamp at the ends instead of overflowing.
constexpr int32_t SaturatingAdd(int32_t a, int32_t b) {
    const int64_t sum = static_cast<int64_t>(a) + static_cast<int64_t>(b);
    if (sum > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
    if (sum < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(sum);
}

}  // namespace tavrin
