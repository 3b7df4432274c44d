/*
 * Exercises delayed jobs on a real worker thread. A job runs on the worker and returns a reply,
 * which waits in the MainThreadExecutor until the main thread calls Drain. The tests therefore
 * wait for the pending count first, then drain, then look at what the replies did.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <string>
#include <thread>

#include "platform/async/BackgroundWork.h"

namespace tavrin {
namespace {
using namespace std::chrono_literals;

// Waits (boundedly) for the worker to post; not a timing assertion.
bool AwaitPending(MainThreadExecutor& executor, size_t count) {
    // At most 500 naps of 10 ms, about 5 s, so a lost reply fails the test instead of hanging it.
    for (int i = 0; i < 500 && executor.Pending() < count; ++i) std::this_thread::sleep_for(10ms);
    return executor.Pending() >= count;
}

TEST(ThreadedBackgroundWork, JobRunsOffTheMainThreadAndItsReplyOnlyInDrain) {
    MainThreadExecutor executor;
    // Declared after the executor and so destroyed before it, which keeps the worker from posting
    // to an executor that is gone.
    BackgroundWork work(executor);
    const auto mainThread = std::this_thread::get_id();
    std::thread::id jobThread, replyThread;
    work.RunAfter(0, [&] {
        jobThread = std::this_thread::get_id();
        return [&] { replyThread = std::this_thread::get_id(); };
    });
    ASSERT_TRUE(AwaitPending(executor, 1));
    EXPECT_NE(jobThread, mainThread);
    EXPECT_EQ(replyThread, std::thread::id{});
    executor.Drain();
    EXPECT_EQ(replyThread, mainThread);
}

TEST(ThreadedBackgroundWork, JobsRunInTheOrderTheyFallDue) {
    MainThreadExecutor executor;
    BackgroundWork work(executor);
    std::string order;
    // Queued first but due last. The two jobs without delay must keep their queueing order.
    work.RunAfter(0.3, [&] { return [&] { order += "late "; }; });
    work.RunAfter(0, [&] { return [&] { order += "first "; }; });
    work.RunAfter(0, [&] { return [&] { order += "second "; }; });
    ASSERT_TRUE(AwaitPending(executor, 3));
    executor.Drain();
    EXPECT_EQ(order, "first second late ");
}

TEST(ThreadedBackgroundWork, AnEmptyReplyPostsNothing) {
    MainThreadExecutor executor;
    std::atomic<bool> ran = false;
    {
        // The block ends the work before Pending is read. ran turns true before the job has
        // returned, so a check made right then could miss a late post.
        BackgroundWork work(executor);
        work.RunAfter(0, [&] {
            ran = true;
            return BackgroundWork::Reply{};
        });
        for (int i = 0; i < 500 && !ran; ++i) std::this_thread::sleep_for(10ms);
    }
    EXPECT_TRUE(ran);
    EXPECT_EQ(executor.Pending(), 0u);
}

TEST(ThreadedBackgroundWork, ClosingDropsJobsNotYetDueWithoutWaitingForThem) {
    MainThreadExecutor executor;
    std::atomic<bool> ran = false;
    {
        BackgroundWork work(executor);
        // With an hour's delay, a destructor that waited for the job would be noticed at once.
        work.RunAfter(3600, [&] {
            ran = true;
            return BackgroundWork::Reply{};
        });
    }
    EXPECT_FALSE(ran);
    EXPECT_EQ(executor.Pending(), 0u);
}

TEST(BackgroundWork, DelaysAreClampedToWhatATimerCanWait) {
    // Negative and NaN delays become zero, and huge ones are cut to two million seconds, about 23
    // days.
    const std::pair<double, double> cases[] = {{-1, 0}, {0, 0}, {std::nan(""), 0}, {0.25, 0.25}, {1e300, 2.0e6}};
    for (auto [given, used] : cases) EXPECT_EQ(BackgroundWork::ValidDelaySeconds(given), used) << given;
}

}  // namespace
}  // namespace tavrin
