/*
 * The tests lay tweens, pauses and callbacks out on a sequence's timeline, advance a hand-driven
 * clock at 60 frames per second and compare the resulting values and callback frames. The tweens
 * read and write one shared vector through getters and setters, so what one step leaves behind is
 * the start of the next. The sequence drives its inner tweens, and handles to those no longer
 * control them. Later tests reach into a running sequence from its own callbacks, where
 * completing, killing or adding tweens must not upset the frame in progress.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "tests/engine/tween/TweenTestSupport.h"

namespace tavrin {
namespace {

class SequenceTest : public ::testing::Test, public test::TweenClock {
protected:
    Vec3 v{};
    std::vector<std::string> log;

    // Linear easing keeps the expected values simple fractions. The start is not passed in; it
    // comes from the getter.
    Tween Axis(int axis, float end, float seconds) {
        return Tween::To([this, axis] { return Get(axis); }, [this, axis](float x) { Set(axis, x); }, end, seconds)
            .SetEase(Ease::Linear);
    }
    // No ease is set here, so these tweens use the default, OutQuad.
    Tween Whole(Vec3 end, float seconds) {
        return Tween::To([this] { return v; }, [this](Vec3 x) { v = x; }, end, seconds);
    }
    float Get(int axis) const { return axis == 0 ? v.x : axis == 1 ? v.y : v.z; }
    void Set(int axis, float x) { (axis == 0 ? v.x : axis == 1 ? v.y : v.z) = x; }
    TweenAction Note(std::string name) {
        // The frame count is read when the callback runs, not when the note is made, so the log
        // shows the actual frame.
        return [this, name = std::move(name)] { log.push_back(name + "@" + std::to_string(time.frameCount)); };
    }
};

// x: 0 -> 1 over [0, 0.5], then 1 -> 0 over [0.5, 1.0]; y joins the first for [0, 0.25];
// z is inserted over [0.75, 1.25]; a pause follows, then a callback at 1.5.
TEST_F(SequenceTest, AppendJoinInsertAndIntervalsLayOutTheTimeline) {
    // The joined tween starts with the one appended before it. The inserted tween ends at 1.25 s
    // and so moves the end of the timeline, which is why the 0.25 s pause brings the total to 1.5
    // s. The callback inserted last still runs first, because its position decides.
    Sequence seq = Sequence::Create()
                       .Append(Axis(0, 1, 0.5f))
                       .Join(Axis(1, 2, 0.25f))
                       .Append(Axis(0, 0, 0.5f))
                       .Insert(0.75f, Axis(2, 4, 0.5f))
                       .AppendInterval(0.25f)
                       .AppendCallback(Note("end"))
                       .InsertCallback(0.5f, Note("half"))
                       .OnComplete(Note("done"));
    EXPECT_FLOAT_EQ(seq.DurationSeconds(), 1.5f);
    struct Sample {
        int frame;
        Vec3 expected;
    };
    // At frame 6, 0.1 s in, x is 0.1 / 0.5 = 0.2 and y is 2 × 0.1 / 0.25 = 0.8. At frame 60 z is
    // halfway through its 0.5 s, at 2.
    const Sample samples[] = {{6, {0.2f, 0.8f, 0}}, {15, {0.5f, 2, 0}}, {45, {0.5f, 2, 0}}, {60, {0, 2, 2}}, {75, {0, 2, 4}}};
    int at = 0;
    for (const Sample& s : samples) {
        // Frames advances by a number of frames, so the absolute sample frame is turned into a
        // difference.
        Frames(s.frame - at);
        at = s.frame;
        EXPECT_NEAR(v.x, s.expected.x, 1e-4f) << "frame " << s.frame;
        EXPECT_NEAR(v.y, s.expected.y, 1e-4f) << "frame " << s.frame;
        EXPECT_NEAR(v.z, s.expected.z, 1e-4f) << "frame " << s.frame;
    }
    Frames(30);
    // On the final frame the callback at the end of the timeline runs before OnComplete.
    EXPECT_EQ(log, (std::vector<std::string>{"half@30", "end@90", "done@90"}));
    EXPECT_FALSE(seq.IsActive());
}

TEST_F(SequenceTest, ChainedTweensOnOneValueStartFromWhereThePreviousEnded) {
    v = {0.5f, 0.5f, 1};
    // The start of a step is read when the timeline reaches it. Read at creation, all three steps
    // would start from 0.5 and the value would jump at each seam.
    Sequence::Create()
        .Append(Whole({0.98f, 1, 1}, 0.07f))
        .Append(Whole({1, 1.02f, 1}, 0.07f))
        .Append(Whole({1, 1, 1}, 0.03f));
    Frames(6);  // 0.1 s: 0.03 s into the second step
    const float k = EaseValue(Ease::OutQuad, 0.03f / 0.07f);
    EXPECT_NEAR(v.x, 0.98f + 0.02f * k, 1e-4f);
    EXPECT_NEAR(v.y, 1 + 0.02f * k, 1e-4f);
    // Frame 11 is about 0.183 s, past the total of 0.17 s.
    Frames(5);
    EXPECT_EQ(v, (Vec3{1, 1, 1}));
}

TEST_F(SequenceTest, SequenceEaseShapesTheWholeTimeline) {
    Sequence::Create().Append(Axis(0, 1, 0.5f)).Append(Axis(0, 2, 0.5f)).SetEase(Ease::OutQuad);
    Frames(30);  // half the time, three quarters of the timeline
    // OutQuad turns 0.5 s into 0.75 s of timeline, which is halfway through the second tween, from
    // 1 to 2.
    EXPECT_NEAR(v.x, 1.5f, 1e-4f);
}

// A pop then an endless back-and-forth squish, as decorative scale loops do.
TEST_F(SequenceTest, EndlessYoyoRunsForwardsThenBackwardsAndCompletesOnTheForwardEnd) {
    const Vec3 start{1, 1.1f, 1}, a{1.08f, 0.92f, 1}, b{0.96f, 1.06f, 1}, rest{1, 1, 1};
    v = start;
    Sequence squish = Sequence::Create()
                          .Append(Whole(a, 0.2f))
                          .Append(Whole(b, 0.2f))
                          .Append(Whole(rest, 0.2f))
                          .SetLoops(-1, LoopType::Yoyo);
    // One pass takes 0.6 s, or 36 frames, and ends exactly on the last step's target.
    Frames(36);
    EXPECT_EQ(v, rest);
    Frames(18);  // backwards, halfway through the second step
    // Going backwards retraces the forward curve: the timeline stands at 0.3 s, the middle of the
    // second step, so the eased value from a to b applies unchanged.
    const Vec3 mid = Interpolate(a, b, Ease::OutQuad, 0.5f);
    EXPECT_NEAR(v.x, mid.x, 1e-4f);
    EXPECT_NEAR(v.y, mid.y, 1e-4f);
    Frames(18);
    EXPECT_EQ(v, start);
    Frames(6);  // forwards again
    EXPECT_GT(v.x, 1.0f);
    // An endless loop has no last cycle, so completion settles on the end of a forward pass, not
    // on the start.
    squish.Complete();
    EXPECT_EQ(v, rest);
    EXPECT_FALSE(squish.IsActive());
}

TEST_F(SequenceTest, RestartLoopsRewindAndRunCallbacksEveryCycle) {
    Sequence::Create().AppendCallback(Note("start")).Append(Axis(0, 1, 0.5f)).SetLoops(3);
    // 0.75 s is halfway through the second cycle, and x has been put back to 0 at its start.
    Frames(45);
    EXPECT_NEAR(v.x, 0.5f, 1e-4f);
    Frames(60);
    // A callback at time 0 waits for the first frame, hence 1. Later cycles begin exactly on the
    // loop boundary, at 30 and 60.
    EXPECT_EQ(log, (std::vector<std::string>{"start@1", "start@30", "start@60"}));
    EXPECT_EQ(v.x, 1);
}

TEST_F(SequenceTest, CompleteRunsOnlyOnCompleteUnlessAskedForCallbacks) {
    for (bool withCallbacks : {false, true}) {
        log.clear();
        v = {};
        Sequence seq = Sequence::Create()
                           .Append(Axis(0, 1, 0.5f).OnComplete(Note("inner")))
                           .AppendCallback(Note("mid"))
                           .Append(Axis(0, 3, 0.5f))
                           .OnComplete(Note("done"));
        Frames(3);
        seq.Complete(withCallbacks);
        // The second call finds the sequence finished and must add nothing to the log.
        seq.Complete(withCallbacks);
        EXPECT_EQ(v.x, 3);
        const std::string at = "@" + std::to_string(time.frameCount);
        // Without callbacks, even the inner tween's own OnComplete stays silent; with them, they
        // run in timeline order and the sequence's own comes last.
        const std::vector<std::string> quiet{"done" + at}, loud{"inner" + at, "mid" + at, "done" + at};
        EXPECT_EQ(log, withCallbacks ? loud : quiet);
    }
}

// A callback that completes its own sequence with callbacks, reached by a frame or by another completion.
TEST_F(SequenceTest, CompletingFromItsOwnCallbackRunsThatCallbackOnce) {
    for (bool reachedByCompletion : {false, true}) {
        SCOPED_TRACE(reachedByCompletion);
        log.clear();
        v = {};
        // The handle is declared before the chain because the callback captures it by reference
        // and uses it once it has been assigned.
        Sequence seq;
        seq = Sequence::Create()
                  .Append(Axis(0, 1, 0.25f))
                  .AppendCallback([&] {
                      log.push_back("skip");
                      seq.Complete(true);
                  })
                  .Append(Axis(0, 3, 0.25f))
                  .OnComplete(Note("done"));
        if (reachedByCompletion) {
            Frames(3);
            seq.Complete(true);
        } else {
            // 15 frames are 0.25 s, just enough to reach the callback. The second tween gets no
            // frames of its own, so x can reach 3 only through the nested completion.
            Frames(15);
        }
        EXPECT_EQ(v.x, 3);
        EXPECT_FALSE(seq.IsActive());
        EXPECT_EQ(log, (std::vector<std::string>{"skip", "done@" + std::to_string(time.frameCount)}));
    }
}

TEST_F(SequenceTest, KillFromAnInnerCallbackStopsTheRest) {
    Sequence seq;
    seq = Sequence::Create()
              .Append(Axis(0, 1, 0.25f))
              .AppendCallback([&] { seq.Kill(); })
              .Append(Axis(0, 5, 0.25f))
              .OnComplete(Note("done"));
    Frames(30);
    // The kill happens at 0.25 s, so the tween towards 5 never writes and OnComplete is skipped.
    EXPECT_EQ(v.x, 1);
    EXPECT_TRUE(log.empty());
}

// More new tweens than the manager's list holds: it grows while the frame is walking it.
TEST_F(SequenceTest, CallbackStartingManyTweensMidFrameKeepsTheFrameGoing) {
    // The vector is never resized, so the references held by the 600 setters stay valid.
    std::vector<float> values(600, 0);
    Sequence seq = Sequence::Create()
                       .AppendCallback([&] {
                           for (float& x : values) Tween::To(0.0f, [&x](float f) { x = f; }, 1.0f, 0.1f);
                       })
                       .Append(Axis(0, 1, 0.25f));
    Frames(1);
    EXPECT_TRUE(seq.IsActive());
    // The new tweens need 6 frames and the sequence 15, so both are done by frame 16.
    Frames(15);
    EXPECT_EQ(v.x, 1);
    EXPECT_FALSE(seq.IsActive());
    for (float x : values) ASSERT_EQ(x, 1);
}

TEST_F(SequenceTest, InnerTweensBelongToTheirSequence) {
    // The variable serves only as a key: its address groups the tweens and its value is not used.
    int target = 0;
    Tween inner = Axis(0, 1, 1).SetTarget(&target);
    Sequence::Create().Append(inner).SetTarget(&target);
    // Once appended, the inner tween ignores Kill and Complete through its own handle. Otherwise a
    // hole would open in the parent's timeline.
    inner.Kill();
    inner.Complete();
    EXPECT_EQ(manager.ActiveCount(), 1);
    Frames(30);
    EXPECT_NEAR(v.x, 0.5f, 1e-4f);
    // Both carry the target but the count is 1, as the inner tween ends along with its sequence.
    EXPECT_EQ(manager.KillAll(&target), 1);
    EXPECT_FALSE(inner.IsActive());
}

TEST_F(SequenceTest, OnlyUntouchedTweensCanJoin) {
    LogCapture capture;
    Tween running = Axis(1, 1, 1);
    Frames(1);
    Sequence late = Sequence::Create().Append(running);
    EXPECT_TRUE(capture.Contains(LogLevel::Warning,
                                 "A tween that has played or belongs to a sequence cannot be added to another one."));
    // A refused tween adds no length, which leaves the sequence empty.
    EXPECT_FLOAT_EQ(late.DurationSeconds(), 0);
    Frames(59);
    EXPECT_EQ(v.y, 1);  // it kept playing on its own
}

TEST_F(SequenceTest, NestedSequencesPlayOnTheParentsTimeline) {
    Sequence inner = Sequence::Create().Append(Axis(0, 1, 0.25f)).Append(Axis(0, 0, 0.25f));
    // Join lines up with the start of the nested sequence at 0.5 s, not with the start of the
    // parent.
    Sequence::Create().AppendInterval(0.5f).Append(inner).Join(Axis(1, 1, 0.5f));
    Frames(30);
    EXPECT_EQ(v.x, 0);
    // Now 0.25 s into the nested sequence: x is at its peak, where its two steps meet, and y is
    // halfway.
    Frames(15);
    EXPECT_NEAR(v.x, 1, 1e-4f);
    EXPECT_NEAR(v.y, 0.5f, 1e-4f);
    Frames(15);
    EXPECT_EQ(v.x, 0);
    EXPECT_EQ(v.y, 1);
}

}  // namespace
}  // namespace tavrin
