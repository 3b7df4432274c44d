/*
 * Checks a particle burst from two sides: the component's own state and the quads the canvas draws
 * for it. The tests build systems with Make, play them, move time on with Frame or RunUntil, and
 * then compare vertices. The draw list is a snapshot, so it has to be rebuilt after time moves or
 * a burst stops before its vertices say anything about the present.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/ParticleSystem.h"
#include "tests/engine/ui/UiTestSupport.h"

namespace tavrin::test {
namespace {

class ParticleSystemTest : public UiFixture {
protected:
    ParticleSystem& Make(const char* name, uint32_t seed) {
        auto& p = Box(root, name, {0, 0}, {10, 10}).AddComponent<ParticleSystem>();
        p.burstCount = 12;
        p.lifetimeMinSeconds = 0.4f;
        p.lifetimeMaxSeconds = 0.8f;
        p.SetSeed(seed);
        return p;
    }
    // Vertices the canvas drew this frame.
    size_t DrawnVertices() {
        // Rebuilding here lets a test see the effect of Stop or RunUntil without stepping another
        // frame.
        canvas.BuildDrawList();
        return canvas.GetDrawList().vertices.size();
    }
};

TEST_F(ParticleSystemTest, BurstFadesAndEndsWithinItsLongestLifetime) {
    ParticleSystem& burst = Make("Burst", 7);
    burst.Play();
    Frame();
    EXPECT_TRUE(burst.IsPlaying());
    EXPECT_EQ(burst.ParticleCount(), 12);
    EXPECT_EQ(DrawnVertices(), 12u * 4);
    const uint8_t earlyAlpha = canvas.GetDrawList().vertices[0].color.a;

    s.RunUntil(s.scene.GetTime().realtimeSinceStartup + 0.35);  // younger than the shortest lifetime
    ASSERT_EQ(DrawnVertices(), 12u * 4);
    EXPECT_LT(canvas.GetDrawList().vertices[0].color.a, earlyAlpha);

    // The burst is now older than 0.35 + 0.5 = 0.85 s, past the longest lifetime of 0.8 s, so no
    // particle can be left.
    s.RunUntil(s.scene.GetTime().realtimeSinceStartup + 0.5);
    EXPECT_FALSE(burst.IsPlaying());
    EXPECT_EQ(DrawnVertices(), 0u);
}

TEST_F(ParticleSystemTest, SameSeedReplaysTheSameBurstAndGravityBringsItDown) {
    ParticleSystem& a = Make("A", 42);
    ParticleSystem& b = Make("B", 42);
    for (ParticleSystem* p : {&a, &b}) {
        p->spreadDegrees = 0;  // straight up, at 400 to 900 units a second against 1800 of gravity
        p->lifetimeMinSeconds = p->lifetimeMaxSeconds = 1;
        p->Play();
    }
    const float originY = UiCanvas::ScreenPointOf(a.Owner()).y;
    auto centreY = [&](size_t particle) {  // screen y grows downwards
        const auto& v = canvas.GetDrawList().vertices;
        // A particle owns four consecutive vertices, so particle 2 starts at vertex 8. The list is
        // fetched on every call, which lets the same lambda measure before and after a frame.
        return (v[particle * 4].position.y + v[particle * 4 + 1].position.y) / 2;
    };
    for (int i = 0; i < 6; ++i) Frame();
    const auto& v = canvas.GetDrawList().vertices;
    ASSERT_EQ(v.size(), 2u * 12 * 4);
    // A's 48 vertices come first and B's follow, so vertex 5 of A is compared with vertex 53.
    for (size_t i = 0; i < 12 * 4; ++i) EXPECT_EQ(v[i].position, v[i + 12 * 4].position);
    for (size_t p = 0; p < 12; ++p) EXPECT_LT(centreY(p), originY - 20);

    // The fastest particle, at 900 units a second, peaks after 900 / 1800 = 0.5 s. About 0.8 s
    // have passed here, so all of them are falling and none has reached its lifetime of 1 s.
    s.RunUntil(s.scene.GetTime().realtimeSinceStartup + 0.7);
    canvas.BuildDrawList();
    std::vector<float> before;
    for (size_t p = 0; p < 12; ++p) before.push_back(centreY(p));
    Frame();
    for (size_t p = 0; p < 12; ++p) EXPECT_GT(centreY(p), before[p]) << "particle " << p << " still rising";
}

TEST_F(ParticleSystemTest, StopClearsAtOnceAndPlayRestarts) {
    ParticleSystem& burst = Make("Burst", 3);
    burst.Play();
    Frame();
    burst.Stop();
    EXPECT_FALSE(burst.IsPlaying());
    EXPECT_EQ(DrawnVertices(), 0u);
    burst.Play();
    burst.Play();  // a second play replaces the burst rather than adding to it
    EXPECT_EQ(burst.ParticleCount(), 12);
}

}  // namespace
}  // namespace tavrin::test
