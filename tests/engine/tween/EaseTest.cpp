/*
 * The tests compare the easing curves with known values and check that interpolation hits its end
 * values exactly. Exact ends matter because other code and tests compare a finished value with its
 * target using plain equality.
 */
#include <gtest/gtest.h>

#include "engine/tween/Ease.h"
#include "engine/tween/TweenValue.h"

namespace tavrin {
namespace {

struct EasePoint {
    Ease ease;
    float t;
    float expected;
};

TEST(Ease, KnownPoints) {
    // OutQuad is 1 - (1 - t)², so 0.25 gives 1 - 0.5625 = 0.4375. The Back curves leave the range
    // 0 to 1 on purpose, and mirror each other: 1 - (-0.0876975) = 1.0876975.
    const EasePoint points[] = {
        {Ease::Linear, 0.25f, 0.25f},     {Ease::Linear, 0.5f, 0.5f},       {Ease::InQuad, 0.5f, 0.25f},
        {Ease::InQuad, 0.25f, 0.0625f},   {Ease::OutQuad, 0.5f, 0.75f},     {Ease::OutQuad, 0.25f, 0.4375f},
        {Ease::InBack, 0.5f, -0.0876975f}, {Ease::OutBack, 0.5f, 1.0876975f}, {Ease::OutBounce, 0.5f, 0.765625f},
        {Ease::OutBounce, 0.2f, 0.3025f}, {Ease::OutBounce, 0.9f, 0.988125f},
    };
    for (const EasePoint& p : points)
        EXPECT_NEAR(EaseValue(p.ease, p.t), p.expected, 1e-5f) << static_cast<int>(p.ease) << " at " << p.t;
}

TEST(Ease, EveryEaseStartsAtZeroAndEndsExactlyAtOne) {
    for (Ease e : {Ease::Linear, Ease::InQuad, Ease::OutQuad, Ease::InBack, Ease::OutBack, Ease::OutBounce}) {
        EXPECT_EQ(EaseValue(e, 0), 0.0f);
        EXPECT_EQ(EaseValue(e, 1), 1.0f);
        EXPECT_EQ(EaseValue(e, 1.5f), 1.0f);  // clamped: loops never overshoot past the end
    }
}

TEST(Ease, InterpolateIsExactAtTheEndsAndEasedInBetween) {
    // Fractions such as 0.1 and 0.7 have no exact float form, so computing a + (b - a) could miss
    // b by a rounding error.
    const Vec3 a{0.1f, -3, 7}, b{0.7f, 9, -2};
    EXPECT_EQ(Interpolate(a, b, Ease::OutBack, 1), b);
    EXPECT_EQ(Interpolate(a, b, Ease::OutBack, 0), a);
    const Vec3 mid = Interpolate(a, b, Ease::OutQuad, 0.5f);
    // OutQuad at 0.5 is 0.75, so y covers 9 of its 12 units and arrives at 6.
    EXPECT_NEAR(mid.y, -3 + 12 * 0.75f, 1e-5f);
    const Color c = Interpolate(Color{0, 0, 0, 0}, Color{1, 1, 1, 1}, Ease::Linear, 0.5f);
    EXPECT_FLOAT_EQ(c.a, 0.5f);
}

}  // namespace
}  // namespace tavrin
