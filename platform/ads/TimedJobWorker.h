#pragma once
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace tavrin {

// A worker thread that runs jobs once the time it is fed reaches their due time. The owner feeds the time
// (game or real seconds) each frame, so the same delays serve a manual clock and a window.
class TimedJobWorker {
public:
    TimedJobWorker();
    ~TimedJobWorker();
    TimedJobWorker(const TimedJobWorker&) = delete;
    TimedJobWorker& operator=(const TimedJobWorker&) = delete;

    // Due `delaySeconds` after the time last fed; jobs due together run in the order scheduled.
    void Schedule(double delaySeconds, std::function<void()> job);
    // With waitForDue the call returns only once every job due by then has run, which keeps runs on a
    // manual clock repeatable.
    void AdvanceTo(double nowSeconds, bool waitForDue);
    // Joins the thread; jobs not yet run are dropped.
    void Stop();
    size_t PendingJobs() const;

private:
    struct Job {
        double due;
        uint64_t order;
        std::function<void()> run;
    };
    void Run();
    bool JobDue() const;

    mutable std::mutex _mutex;
    std::condition_variable _wake;
    std::condition_variable _idle;
    std::vector<Job> _jobs;  // by due time, then order
    double _now = 0;
    uint64_t _nextOrder = 0;
    bool _busy = false;
    bool _stop = false;
    std::thread _thread;
};

}  // namespace tavrin
