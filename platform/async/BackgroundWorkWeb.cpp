#ifdef __EMSCRIPTEN__
#include <emscripten.h>

#include "platform/async/BackgroundWork.h"

namespace tavrin {

// The page has one thread: a browser timer runs each job between frames. A timer that fires after its
// owner is gone finds the shared state stopped and does nothing.
struct BackgroundWork::Impl {
    explicit Impl(MainThreadExecutor& e) : executor(e) {}
    MainThreadExecutor& executor;
    bool stopped = false;
};

namespace {
struct Pending {
    std::shared_ptr<BackgroundWork::Impl> owner;
    BackgroundWork::Job job;
};

void RunPending(void* arg) {
    std::unique_ptr<Pending> pending(static_cast<Pending*>(arg));
    if (pending->owner->stopped) return;
    if (BackgroundWork::Reply reply = pending->job()) pending->owner->executor.Post(std::move(reply));
}
}  // namespace

BackgroundWork::BackgroundWork(MainThreadExecutor& executor) : _impl(std::make_shared<Impl>(executor)) {}

BackgroundWork::~BackgroundWork() { _impl->stopped = true; }

void BackgroundWork::RunAfter(double delaySeconds, Job job) {
    const int delayMs = static_cast<int>(ValidDelaySeconds(delaySeconds) * 1000.0 + 0.5);
    emscripten_async_call(RunPending, new Pending{_impl, std::move(job)}, delayMs);
}

}  // namespace tavrin
#endif
