/*
 * The tests cover three ways to run work later: coroutine routines, named delayed calls and work
 * posted from another thread. A Waiter records the frame count when its routines run, so the
 * expected values are frame numbers at 60 frames per second. Routines and delayed calls belong to
 * a component, while posted work goes through the scene's executor.
 */
#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "tests/support/TestSupport.h"

namespace tavrin {
namespace {

class Waiter : public Component {
public:
    std::vector<uint64_t> resumedAt;
    Routine WaitGame(double seconds) {
        co_await WaitForSeconds(seconds);
        resumedAt.push_back(GetTime().frameCount);
    }
    Routine WaitReal(double seconds) {
        co_await WaitForSecondsRealtime(seconds);
        resumedAt.push_back(GetTime().frameCount);
    }
    // The loop has no exit of its own, so it ends by StopRoutine or by deactivating its owner. It
    // records before it waits, which makes the first entry appear during StartRoutine.
    Routine Ticks() {
        for (;;) {
            resumedAt.push_back(GetTime().frameCount);
            co_await NextFrame();
        }
    }
};

struct RoutineTest : ::testing::Test {
    test::ManualScene s;
    // The scene's object holds the component; this is just a borrowed pointer to it.
    Waiter* w = nullptr;
    void SetUp() override {
        w = &s.scene.CreateObject("W").AddComponent<Waiter>();
        s.scene.Start();
    }
};

TEST_F(RoutineTest, GameTimeWaitFollowsTimeScaleAndRealTimeDoesNot) {
    s.scene.GetTime().timeScale = 0.5;
    w->StartRoutine(w->WaitGame(0.25));  // 0.25 game s = 30 frames at half speed
    w->StartRoutine(w->WaitReal(0.25));  // 15 frames
    s.Frames(40);
    // The real-time wait started second but ends first: 0.25 s is 15 frames, and half speed
    // doubles that to 30 for the game-time wait.
    EXPECT_EQ(w->resumedAt, (std::vector<uint64_t>{15, 30}));
}

TEST_F(RoutineTest, RoutineRunsToFirstWaitAtOnceAndStopsOnDeactivation) {
    w->StartRoutine(w->Ticks());
    EXPECT_EQ(w->resumedAt, (std::vector<uint64_t>{0}));
    s.Frames(2);
    EXPECT_EQ(w->resumedAt, (std::vector<uint64_t>{0, 1, 2}));
    w->Owner().SetActive(false);
    // Activating the owner again does not revive the routine, so the count stays at the three
    // entries made before.
    w->Owner().SetActive(true);
    s.Frames(2);
    EXPECT_EQ(w->resumedAt.size(), 3u) << "deactivation ends routines";
}

TEST_F(RoutineTest, StopRoutineEndsOnlyThatRoutine) {
    const RoutineId ticks = w->StartRoutine(w->Ticks());
    w->StartRoutine(w->WaitGame(0.05));
    w->StopRoutine(ticks);
    s.Frames(5);
    // The 0 was recorded before StopRoutine could act; the 3 is the surviving wait, 0.05 s times
    // 60.
    EXPECT_EQ(w->resumedAt, (std::vector<uint64_t>{0, 3}));
}

TEST_F(RoutineTest, NamedDelayedCallsRunOnceOnGameTimeAndCanBeCancelled) {
    int opened = 0, other = 0;
    w->Invoke("OpenPanel", 1.0, [&] { ++opened; });
    w->Invoke("Other", 0.5, [&] { ++other; });
    EXPECT_TRUE(w->IsInvoking("OpenPanel"));
    w->CancelInvoke("Other");
    // One frame short of the full second, so a call that came early would show.
    s.Frames(59);
    EXPECT_EQ(opened, 0);
    s.Frames(1);
    EXPECT_EQ(opened, 1);
    s.Frames(120);
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(other, 0);
    EXPECT_FALSE(w->IsInvoking("OpenPanel"));
}

TEST(MainThreadExecutor, WorkPostedFromAnotherThreadRunsAtNextFrame) {
    test::ManualScene s;
    s.scene.Start();
    int ran = 0;
    // Joining first means the post is finished before the frame runs and the plain int is never
    // touched by two threads at once.
    std::thread([&] { s.scene.Executor().Post([&] { ++ran; }); }).join();
    EXPECT_EQ(ran, 0);
    s.Frames(1);
    EXPECT_EQ(ran, 1);
}

}  // namespace
}  // namespace tavrin
