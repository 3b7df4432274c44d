/*
 * Compares looping decorations with the formulas they should follow, on a clock the test steps by
 * hand. The frame-driven ones must slow down with the time scale, while the glitter must keep to
 * real time. The glitter tests work backwards from a sparkle's height to its phase and derive the
 * expected alpha and scale from that.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "game/ui/AniMovePingPong.h"
#include "game/ui/AniRotate.h"
#include "game/ui/AniRotatePingPong.h"
#include "game/ui/AniScaleYoyo.h"
#include "game/ui/UIGlitterLoop.h"
#include "tests/game/ui/MotionTestSupport.h"

namespace tavrin::test {
namespace {

using DecorativeMotionTest = MotionFixture;

// Turns the sine into a 0 to 1 factor: 0 s gives 0.5, and 0.75 s gives about 0.9987, which puts
// the mover at about 9.97 between -10 and 10.
float PingPong(double gameSeconds) { return static_cast<float>((std::sin(gameSeconds * 2) + 1) / 2); }

// At half time scale for 1.5 s of real time: 0.75 s of game time since the decorations were added.
TEST_F(DecorativeMotionTest, FrameDrivenDecorationsFollowGameTime) {
    // The first two cases depend on the scene's absolute time, which is why expected receives it;
    // the other two build up from the moment they are added and ignore it.
    struct Case {
        const char* name;
        std::function<void(GameObject&)> add;
        std::function<float(const GameObject&)> read;
        std::function<float(double gameTime)> expected;
        float tolerance;
    };
    const Case cases[] = {
        {"move", [](GameObject& o) { o.AddComponent<AniMovePingPong>(); },
         [](const GameObject& o) { return o.transform.localPosition.y; },
         [](double t) { return Lerp(-10, 10, PingPong(t)); }, 1e-3f},
        {"rock", [](GameObject& o) { o.AddComponent<AniRotatePingPong>(); },
         [](const GameObject& o) { return o.transform.localEulerAngles.z; },
         [](double t) { return Lerp(-15, 15, PingPong(t)); }, 1e-3f},
        {"spin", [](GameObject& o) { o.AddComponent<AniRotate>(); },
         [](const GameObject& o) { return o.transform.localEulerAngles.z; }, [](double) { return 75.0f; }, 1e-2f},
        // Up to 1.2 over the first 0.5 s, then half way back down (frame sums may shift the flip a frame).
        {"yoyo", [](GameObject& o) { o.AddComponent<AniScaleYoyo>(); },
         [](const GameObject& o) { return o.transform.localScale.x; }, [](double) { return 1.1f; }, 5e-3f},
    };
    for (const Case& c : cases) c.add(Box(root, c.name));
    // A decoration running on real time would be caught: the spin would read 150 degrees, not 75.
    s.scene.GetTime().timeScale = 0.5;
    Frames(90);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(c.read(*root.FindChild(c.name)), c.expected(s.scene.GetTime().time), c.tolerance);
    }
}

// Phase p of a sparkle from its rise; p = 0 at its start height.
class GlitterTest : public MotionFixture {
protected:
    GlitterTest() {
        // A fixed seed makes the random phases the same on each run.
        UIGlitterLoop::SeedRandom(7);
        // Switched off while the lists are filled and on again afterwards, so the component is
        // enabled with its sparkles already in place.
        holder.SetActive(false);
        for (int i = 0; i < 3; ++i) {
            GameObject& sparkle = Box(holder, "Sparkle", {float(i) * 100, 50});
            glitter.rects.push_back(&sparkle);
            glitter.renderers.push_back(&sparkle.AddComponent<Image>());
        }
        holder.SetActive(true);
    }
    // A sparkle rises 20 units from its start height of 50, so a height of 55 is phase 0.25.
    float Phase(int i) const { return (glitter.rects[static_cast<size_t>(i)]->rect.anchoredPosition.y - 50) / 20; }

    GameObject& holder = root.CreateChild("Glitter");
    UIGlitterLoop& glitter = holder.AddComponent<UIGlitterLoop>();
};

TEST_F(GlitterTest, SparklesRiseGrowAndFadeOnRealTimeWhateverTheTimeScale) {
    Frames(1);
    const float before = Phase(0);
    s.scene.GetTime().timeScale = 0.1;
    Frames(18);  // 0.3 s of real time: a quarter of the 1.2 s period
    const float after = Phase(0);
    // Adding 1 keeps fmod's input positive when the phase wraps: from 0.9 to 0.15 the difference
    // is -0.75, which becomes 0.25.
    EXPECT_NEAR(std::fmod(after - before + 1, 1.0f), 0.25f, 1e-3f);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const float p = Phase(i);
        ASSERT_GE(p, 0);
        ASSERT_LT(p, 1);
        // A triangle that is 0 at both ends and 1 halfway; at p = 0.25 the alpha is 0.5 and the
        // scale 0.9.
        const float a = 1 - std::fabs(2 * p - 1);
        EXPECT_NEAR(glitter.renderers[static_cast<size_t>(i)]->GetRendererAlpha(), a, 1e-4f);
        EXPECT_NEAR(glitter.rects[static_cast<size_t>(i)]->transform.localScale.x, 0.6f + 0.6f * a, 1e-4f);
        EXPECT_EQ(glitter.rects[static_cast<size_t>(i)]->rect.anchoredPosition.x, float(i) * 100);
    }
    EXPECT_FALSE(Phase(0) == Phase(1) && Phase(1) == Phase(2));  // each sparkle has its own phase
}

TEST_F(GlitterTest, MissingRenderersAndZeroDurationAreSkipped) {
    // Leaves sparkles 1 and 2 without a renderer, and the frames must still run through.
    glitter.renderers.resize(1);
    Frames(5);
    // Without a period there is no phase to compute, so the sparkles stay where the last frame put
    // them.
    glitter.duration = 0;
    const Vec2 at = glitter.rects[2]->rect.anchoredPosition;
    Frames(5);
    EXPECT_EQ(glitter.rects[2]->rect.anchoredPosition, at);
}

}  // namespace
}  // namespace tavrin::test
