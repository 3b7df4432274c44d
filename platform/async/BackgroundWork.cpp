/*
 * Files each job under its due time and lets a single worker sleep until the earliest one, run it
 * and post its reply. The mutex guards the job map and the stop flag. The executor is held by
 * reference, so it must outlive this object.
 */
#ifndef __EMSCRIPTEN__
#include "platform/async/BackgroundWork.h"

#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>

namespace tavrin {

// One worker thread, started with the first job, takes jobs in the order they fall due.
struct BackgroundWork::Impl {
    using Clock = std::chrono::steady_clock;

    explicit Impl(MainThreadExecutor& e) : executor(e) {}
    void Add(double delaySeconds, Job job);
    void Work();
    void Stop();

    MainThreadExecutor& executor;
    std::mutex mutex;
    std::condition_variable wake;
    std::multimap<Clock::time_point, Job> due;  // equal times keep the order they came in
    std::thread worker;
    bool stopping = false;
};

void BackgroundWork::Impl::Add(double delaySeconds, Job job) {
    const auto delay = std::chrono::duration<double>(ValidDelaySeconds(delaySeconds));
    {
        std::lock_guard lock(mutex);
        due.emplace(Clock::now() + std::chrono::duration_cast<Clock::duration>(delay), std::move(job));
        if (!worker.joinable()) worker = std::thread([this] { Work(); });
    }
    wake.notify_one();
}

void BackgroundWork::Impl::Work() {
    std::unique_lock lock(mutex);
    while (!stopping) {
        if (due.empty()) {
            wake.wait(lock);
            continue;
        }
        // Copied because the map can change while the wait releases the lock. Each wake-up goes
        // round the loop again, so a 0.5 s job added during a 2 s wait is picked up first.
        const auto next = due.begin()->first;
        if (Clock::now() < next) {
            wake.wait_until(lock, next);
            continue;
        }
        Job job = std::move(due.begin()->second);
        due.erase(due.begin());
        lock.unlock();
        // Runs unlocked, so a job may itself schedule more work.
        if (Reply reply = job()) executor.Post(std::move(reply));
        lock.lock();
    }
}

void BackgroundWork::Impl::Stop() {
    {
        std::lock_guard lock(mutex);
        stopping = true;
        due.clear();
    }
    wake.notify_one();
    // Joined after the lock is released, since the worker needs the mutex to leave its loop.
    if (worker.joinable()) worker.join();
}

BackgroundWork::BackgroundWork(MainThreadExecutor& executor) : _impl(std::make_shared<Impl>(executor)) {}

BackgroundWork::~BackgroundWork() { _impl->Stop(); }

void BackgroundWork::RunAfter(double delaySeconds, Job job) { _impl->Add(delaySeconds, std::move(job)); }

}  // namespace tavrin
#endif
