#pragma once
#include <cstdint>
#include <random>

namespace tavrin {

// What a won level pays; the win popup shows exactly these numbers.
struct WinPayout {
    static constexpr int32_t MinCoins = 100, MaxCoins = 199;
    static constexpr int32_t MinTrophies = 5, MaxTrophies = 14;

    int32_t coins = 0;
    int32_t trophies = 0;

    // Uniform over both ranges, inclusive.
    static WinPayout Draw(std::mt19937& random) {
        std::uniform_int_distribution<int32_t> coins(MinCoins, MaxCoins);
        std::uniform_int_distribution<int32_t> trophies(MinTrophies, MaxTrophies);
        const int32_t c = coins(random);
        return {c, trophies(random)};
    }
};

}  // namespace tavrin
