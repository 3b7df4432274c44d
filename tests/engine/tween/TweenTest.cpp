/*
 * The tests cover single tweens: start and end values, delays, loops, completion, killing, time
 * scale and lookup by target. The fixture's clock steps the manager at 60 frames per second, so a
 * duration of 1 means 60 frames. A tween handle refers to a slot that may be used again, and calls
 * through an outdated handle must do nothing. Completing jumps to the end value and runs
 * OnComplete; killing leaves the value where it is and skips it.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Log.h"
#include "engine/tween/Tween.h"
#include "tests/engine/tween/TweenTestSupport.h"

namespace tavrin {
namespace {

class TweenTest : public ::testing::Test, public test::TweenClock {
protected:
    float value = 0;
    // Without an explicit ease the manager's default applies. The start is read through the getter
    // when the tween begins, not when it is made.
    Tween Move(float end, float seconds) {
        return Tween::To([this] { return value; }, [this](float v) { value = v; }, end, seconds);
    }
};

TEST_F(TweenTest, DefaultEaseIsOutQuadAndEndIsExact) {
    Move(1, 1);
    Frames(30);
    EXPECT_NEAR(value, 0.75f, 1e-4f);
    Frames(30);
    EXPECT_EQ(value, 1.0f);
    EXPECT_EQ(manager.ActiveCount(), 0);
}

TEST_F(TweenTest, LibraryDefaultEaseIsSettable) {
    manager.SetDefaultEase(Ease::Linear);
    Move(1, 1);
    // The default is taken when a tween is made, so restoring it here leaves the tween above
    // linear.
    manager.SetDefaultEase(Ease::OutQuad);
    Frames(30);
    EXPECT_NEAR(value, 0.5f, 1e-4f);
}

TEST_F(TweenTest, StartValueIsReadWhenTheDelayEnds) {
    Tween t = Move(10, 1).SetDelay(0.5f).SetEase(Ease::Linear);
    Frames(15);
    EXPECT_EQ(value, 0);  // untouched during the delay
    // A change made during the delay becomes the start: from 4 to 10, halfway is 7.
    value = 4;
    Frames(15 + 30);
    EXPECT_NEAR(value, 7, 1e-3f);
    EXPECT_NEAR(t.ValueAt<float>(0.5f), 7, 1e-5f);  // pure in t once started
    Frames(30);
    EXPECT_EQ(value, 10);
}

TEST_F(TweenTest, FixedStartAppliesOnlyAfterTheDelay) {
    value = 3;
    Tween::To(0.0f, [this](float v) { value = v; }, 1.0f, 0.5f).SetDelay(0.25f).SetEase(Ease::Linear);
    // 14 frames are about 0.233 s, still inside the delay, so the fixed start of 0 has not been
    // written over the 3.
    Frames(14);
    EXPECT_EQ(value, 3);
    Frames(16);  // 0.5 s: halfway from the fixed start
    EXPECT_NEAR(value, 0.5f, 1e-4f);
}

struct LoopCase {
    LoopType type;
    int loops;
    int frame;
    float expected;
};

TEST_F(TweenTest, LoopsRestartOrYoyo) {
    // Frame 75 is 1.25 s, a quarter into the second cycle: a restart gives 0.25, a yoyo coming
    // back gives 0.75. Two yoyo cycles end at 0 and three at 1. At frame 390 six cycles are over
    // and the seventh runs forwards, at 0.5.
    const LoopCase cases[] = {
        {LoopType::Restart, 2, 75, 0.25f}, {LoopType::Restart, 2, 120, 1.0f}, {LoopType::Yoyo, 2, 75, 0.75f},
        {LoopType::Yoyo, 2, 90, 0.5f},     {LoopType::Yoyo, 2, 120, 0.0f},    {LoopType::Yoyo, 3, 150, 0.5f},
        {LoopType::Yoyo, 3, 180, 1.0f},    {LoopType::Yoyo, -1, 390, 0.5f},
    };
    for (const LoopCase& c : cases) {
        // The start is read from the value, so what the previous case left there would shift this
        // one.
        value = 0;
        int completions = 0;
        Tween t = Move(1, 1).SetEase(Ease::Linear).SetLoops(c.loops, c.type).OnComplete([&] { ++completions; });
        Frames(c.frame);
        EXPECT_NEAR(value, c.expected, 1e-4f) << "loops " << c.loops << " frame " << c.frame;
        const bool lastFrame = c.loops > 0 && c.frame == 60 * c.loops;
        EXPECT_EQ(completions, lastFrame ? 1 : 0);
        EXPECT_EQ(t.IsActive(), !lastFrame);
        // Unfinished cases, the endless one above all, would otherwise keep writing the shared
        // value, and their callback refers to a counter that goes out of scope here.
        t.Kill();
    }
}

TEST_F(TweenTest, CompleteJumpsToTheEndAndRunsOnCompleteOnce) {
    int completions = 0;
    Tween t = Move(5, 1).OnComplete([&] { ++completions; });
    Frames(10);
    t.Complete();
    EXPECT_EQ(value, 5);
    t.Complete();
    // Kill(true) completes a live tween first; here the tween has already ended, so the count
    // stays at 1.
    t.Kill(true);
    Frames(60);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTest, CompleteBeforeStartStillReadsTheStartAndRunsOnce) {
    int completions = 0;
    // The tween is still in its 3 s delay, so completing it has to perform the start that has not
    // happened yet before it can jump to the end.
    Move(2, 1).SetDelay(3).OnComplete([&] { ++completions; }).Kill(true);
    EXPECT_EQ(value, 2);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, KillLeavesTheValueAndSkipsOnComplete) {
    int completions = 0;
    Tween t = Move(1, 1).SetEase(Ease::Linear).OnComplete([&] { ++completions; });
    Frames(30);
    t.Kill();
    Frames(60);
    EXPECT_NEAR(value, 0.5f, 1e-4f);
    EXPECT_EQ(completions, 0);
    EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTest, CompletingAnEndlessYoyoLandsOnTheEndValue) {
    Tween t = Move(1, 1).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo);
    Frames(75);  // on the way back
    ASSERT_NEAR(value, 0.75f, 1e-4f);
    // The value was heading back to 0, but completion lands on the forward end.
    t.Complete();
    EXPECT_EQ(value, 1);
    EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTest, GameTimeFollowsTimeScaleRealTimeDoesNot) {
    float game = 0, real = 0;
    Tween::To(0.0f, [&](float v) { game = v; }, 1.0f, 1).SetEase(Ease::Linear);
    Tween::To(0.0f, [&](float v) { real = v; }, 1.0f, 1).SetEase(Ease::Linear).SetRealTime();
    // The second argument is the time scale: 60 frames at 0.5 give half a second of game time and
    // a full second of real time.
    Frames(60, 0.5);
    EXPECT_NEAR(game, 0.5f, 1e-4f);
    EXPECT_EQ(real, 1);
    Frames(60, 0);
    EXPECT_NEAR(game, 0.5f, 1e-4f);  // paused game time holds
}

TEST_F(TweenTest, DelayedCallRunsOnceOnItsFrame) {
    std::vector<uint64_t> frames;
    Tween::DelayedCall(0.5f, [&] { frames.push_back(time.frameCount); });
    Frames(60);
    EXPECT_EQ(frames, std::vector<uint64_t>{30});
}

TEST_F(TweenTest, StaleHandleCannotTouchTheTweenThatReusedItsSlot) {
    Tween old = Move(1, 0.1f);
    Frames(6);
    ASSERT_FALSE(old.IsActive());
    float other = 0;
    Tween fresh = Tween::To(0.0f, [&](float v) { other = v; }, 1.0f, 1);
    // The new tween may sit in the old one's slot. If the stale handle still worked, these calls
    // would end it, change its ease and loops, or attach the failing callback.
    old.Kill();
    old.Complete();
    old.SetEase(Ease::InBack).SetLoops(5).OnComplete([] { FAIL(); });
    EXPECT_TRUE(fresh.IsActive());
    Frames(60);
    EXPECT_EQ(other, 1);
    EXPECT_FALSE(Tween{}.IsActive());
}

TEST_F(TweenTest, StoppingFromInsideOwnSetterOrCallbackIsSafe) {
    Tween self;
    int calls = 0;
    // The setter kills its own tween on the first write, so it must not be called again on later
    // frames.
    self = Tween::To(0.0f, [&](float) { ++calls, self.Kill(); }, 1.0f, 1);
    Tween chained;
    Tween first = Move(1, 0.1f).OnComplete([&] {
        first.Kill(true);  // already finishing: nothing
        // A tween made while another is finishing must still be picked up: the first ends at frame
        // 6 and this one at frame 12, inside the 20.
        chained = Move(2, 0.1f);
    });
    Frames(20);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(self.IsActive());
    EXPECT_EQ(value, 2);
}

TEST_F(TweenTest, LookupByTargetReachesOnlyThatTargetsTweens) {
    // Only the addresses are used, to tell the two groups apart.
    int a = 0, b = 0;
    float other = 0;
    int completions = 0;
    Move(1, 1).SetTarget(&a).OnComplete([&] { ++completions; });
    Tween::DelayedCall(1, [&] { ++completions; }).SetTarget(&a);
    Tween::To(0.0f, [&](float v) { other = v; }, 1.0f, 1).SetTarget(&b);
    EXPECT_TRUE(manager.IsTweening(&a));
    // A delayed call counts as a tween, and completing it runs its function at once, which makes
    // up the second completion.
    EXPECT_EQ(manager.CompleteAll(&a), 2);
    EXPECT_EQ(value, 1);
    EXPECT_EQ(completions, 2);
    EXPECT_FALSE(manager.IsTweening(&a));
    EXPECT_TRUE(manager.IsTweening(&b));
    EXPECT_EQ(manager.KillAll(&b), 1);
    // No frame has run and killing writes nothing, so the setter was never called.
    EXPECT_EQ(other, 0);
    EXPECT_EQ(manager.CompleteAll(nullptr), 0);
}

// There is no TweenClock here, and so no manager. Makers still return a handle on which chained
// settings and Complete can be called without effect.
TEST(TweenNoManager, MakersGiveInactiveHandles) {
    LogCapture quiet;
    float v = 0;
    Tween t = Tween::To(0.0f, [&](float x) { v = x; }, 1.0f, 1).SetDelay(1).OnComplete([] {});
    EXPECT_FALSE(t.IsActive());
    t.Complete();
    EXPECT_EQ(v, 0);
}

}  // namespace
}  // namespace tavrin
