#pragma once
#include <functional>
#include <memory>

#include "engine/core/MainThreadExecutor.h"

namespace tavrin {

// Work that a simulated SDK does away from the game's thread, whose answer the game receives on its main
// thread through the executor, as real SDK callbacks do. On the desktop a worker thread runs the jobs; in
// the browser, which has one thread, a timer of the page runs them between frames. Either way the reply
// runs only inside MainThreadExecutor::Drain.
class BackgroundWork {
public:
    using Reply = std::function<void()>;  // runs on the main thread
    using Job = std::function<Reply()>;   // runs off it; returns the reply to post, or an empty one

    explicit BackgroundWork(MainThreadExecutor& executor);
    // Jobs not yet started are dropped; one under way finishes first. Replies already posted stay posted.
    ~BackgroundWork();
    BackgroundWork(const BackgroundWork&) = delete;
    BackgroundWork& operator=(const BackgroundWork&) = delete;

    // Runs job once delaySeconds have passed (0 or less: as soon as it can), then posts its reply.
    void RunAfter(double delaySeconds, Job job);

    // The delay a job really waits: none for a negative or unknown delay, at most about three weeks (the
    // longest a browser timer waits).
    static double ValidDelaySeconds(double delaySeconds) {
        constexpr double Longest = 2.0e6;
        if (!(delaySeconds > 0)) return 0;
        return delaySeconds < Longest ? delaySeconds : Longest;
    }

    struct Impl;

private:
    std::shared_ptr<Impl> _impl;
};

}  // namespace tavrin
