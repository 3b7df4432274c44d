#include "platform/ads/TimedJobWorker.h"

#include <algorithm>
#include <utility>

namespace tavrin {

#if defined(__EMSCRIPTEN__)
// The page has one thread: due jobs run inside AdvanceTo, which the owner calls from its frame; what they
// answer still reaches the game through the main-thread executor at the next frame.
TimedJobWorker::TimedJobWorker() = default;
#else
TimedJobWorker::TimedJobWorker() : _thread([this] { Run(); }) {}
#endif

TimedJobWorker::~TimedJobWorker() { Stop(); }

void TimedJobWorker::Schedule(double delaySeconds, std::function<void()> job) {
    std::lock_guard lock(_mutex);
    Job entry{_now + std::max(0.0, delaySeconds), _nextOrder++, std::move(job)};
    auto at = std::upper_bound(_jobs.begin(), _jobs.end(), entry,
                               [](const Job& a, const Job& b) { return a.due < b.due; });
    _jobs.insert(at, std::move(entry));
    _wake.notify_one();
}

void TimedJobWorker::AdvanceTo(double nowSeconds, bool waitForDue) {
#if defined(__EMSCRIPTEN__)
    (void)waitForDue;
    _now = std::max(_now, nowSeconds);
    while (!_stop && JobDue()) {
        std::function<void()> job = std::move(_jobs.front().run);
        _jobs.erase(_jobs.begin());
        job();  // may schedule more
    }
#else
    std::unique_lock lock(_mutex);
    _now = std::max(_now, nowSeconds);
    _wake.notify_one();
    if (waitForDue) _idle.wait(lock, [this] { return _stop || (!_busy && !JobDue()); });
#endif
}

void TimedJobWorker::Stop() {
    {
        std::lock_guard lock(_mutex);
        _stop = true;
        _wake.notify_one();
        _idle.notify_all();
    }
    if (_thread.joinable()) _thread.join();
    std::vector<Job> dropped;
    std::lock_guard lock(_mutex);
    dropped.swap(_jobs);
}

size_t TimedJobWorker::PendingJobs() const {
    std::lock_guard lock(_mutex);
    return _jobs.size();
}

bool TimedJobWorker::JobDue() const { return !_jobs.empty() && _jobs.front().due <= _now; }

void TimedJobWorker::Run() {
    std::unique_lock lock(_mutex);
    while (true) {
        _wake.wait(lock, [this] { return _stop || JobDue(); });
        if (_stop) return;
        std::function<void()> job = std::move(_jobs.front().run);
        _jobs.erase(_jobs.begin());
        _busy = true;
        lock.unlock();
        job();
        job = nullptr;  // whatever it held is let go outside the lock too
        lock.lock();
        _busy = false;
        _idle.notify_all();
    }
}

}  // namespace tavrin
