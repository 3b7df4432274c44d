/*
 * The tests shake a vector and check its path frame by frame, since the swings themselves are
 * pseudo-random. What can be relied on is the bounds, the exact return to the start, the fading of
 * the swings and the same path for the same seed. The last test calls the offset function
 * directly, without a clock or a tween.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/tween/Tween.h"
#include "tests/engine/tween/TweenTestSupport.h"

namespace tavrin {
namespace {

class ShakeTest : public ::testing::Test, public test::TweenClock {
protected:
    Vec3 p{3, -2, 1};
    Tween Shake(float seconds, Vec3 strength, bool fallOff = true) {
        return Tween::Shake([this] { return p; }, [this](Vec3 x) { p = x; }, seconds, strength, 10, fallOff);
    }
    // Records the position after each frame, so a path of 30 covers 0.5 s and its last entry is
    // the resting place.
    std::vector<Vec3> Path(int frames) {
        std::vector<Vec3> path;
        for (int i = 0; i < frames; ++i) {
            Frames(1);
            path.push_back(p);
        }
        return path;
    }
};

TEST_F(ShakeTest, MovesOnlyTheShakenAxesAndEndsExactlyWhereItStarted) {
    const Vec3 start = p;
    Shake(0.5f, {25, 0, 0});
    const std::vector<Vec3> path = Path(30);
    float reach = 0;
    for (const Vec3& q : path) {
        reach = std::max(reach, std::fabs(q.x - start.x));
        // Exact equality is intended: an axis with zero strength must not pick up even a rounding
        // error.
        EXPECT_EQ(q.y, start.y);
        EXPECT_EQ(q.z, start.z);
    }
    // The lower bound makes sure there was a shake at all; the upper one is the given strength.
    EXPECT_GT(reach, 5.0f);
    EXPECT_LE(reach, 25.0f);
    EXPECT_EQ(p, start);
}

TEST_F(ShakeTest, FallOffShrinksTheSwingsTowardsTheEnd) {
    const Vec3 start = p;
    Shake(1, {0, 0, 20});
    const std::vector<Vec3> path = Path(60);
    auto reach = [&](int from, int to) {
        float r = 0;
        for (int i = from; i < to; ++i) r = std::max(r, std::fabs(path[i].z - start.z));
        return r;
    };
    // Compares the first quarter of the second with the last. The factor of 2 leaves room for the
    // random size of single swings.
    EXPECT_GT(reach(0, 15), 2 * reach(45, 60));
}

TEST_F(ShakeTest, SameSeedSamePathAndCompleteReturnsToTheStart) {
    manager.SeedShakes(42);
    const Vec3 start = p;
    Shake(0.6f, {10, 10, 0}, false);
    // All 36 frames of the 0.6 s are played, so the vector is back at its start before the second
    // shake reads it.
    const std::vector<Vec3> first = Path(36);
    // The first shake has drawn from the seed already, so it must be set again before the next one
    // is made.
    manager.SeedShakes(42);
    Tween again = Shake(0.6f, {10, 10, 0}, false);
    // Stopping after 20 frames leaves the shake in mid-swing, which gives Complete something to
    // undo.
    EXPECT_EQ(Path(20), std::vector<Vec3>(first.begin(), first.begin() + 20));
    again.Complete();
    EXPECT_EQ(p, start);
}

TEST(ShakeOffset, IsZeroAtBothEnds) {
    const ShakeShape shape{{5, 5, 5}, ShakeSegments(0.55f, 10), true, 7};
    // 0.55 × 10 is 5.5, and the shape needs a whole number of segments.
    EXPECT_EQ(shape.segments, 6);
    EXPECT_EQ(ShakeOffset(shape, 0), Vec3{});
    EXPECT_EQ(ShakeOffset(shape, 1), Vec3{});
    EXPECT_NE(ShakeOffset(shape, 0.5f), Vec3{});
}

}  // namespace
}  // namespace tavrin
