/*
 * Checks that SaturatingAdd stops at the int32_t limits instead of wrapping, while sums in range
 * stay exact, even Max + Min = -1.
 */
#include "game/core/SaturatingMath.h"

#include <gtest/gtest.h>

namespace tavrin {
namespace {

TEST(SaturatingMath, AddClampsAtBothEnds) {
    constexpr int32_t Max = std::numeric_limits<int32_t>::max();
    constexpr int32_t Min = std::numeric_limits<int32_t>::min();
    struct Case {
        int32_t a, b, sum;
    };
    for (const Case& c : {Case{300, 150, 450}, Case{-5, 3, -2}, Case{Max, 1, Max}, Case{Max - 10, 199, Max},
                          Case{Max, Max, Max}, Case{Min, -1, Min}, Case{Min, Min, Min}, Case{Max, Min, -1}}) {
        EXPECT_EQ(SaturatingAdd(c.a, c.b), c.sum) << c.a << " + " << c.b;
    }
    // Fails the build, not the run, if the function stops being usable in constant expressions.
    static_assert(SaturatingAdd(Max, 1) == Max);
}

}  // namespace
}  // namespace tavrin
