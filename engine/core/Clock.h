#pragma once
#include <chrono>
#include <cstdint>

namespace tavrin {

// Source of monotonic seconds for the frame loop.
class Clock {
public:
    virtual ~Clock() = default;
    virtual double NowSeconds() = 0;
};

class SystemClock final : public Clock {
public:
    double NowSeconds() override {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - _start).count();
    }

private:
    std::chrono::steady_clock::time_point _start = std::chrono::steady_clock::now();
};

// Fixed steps, counted rather than summed so that frame k is exactly at k * step.
class ManualClock final : public Clock {
public:
    static constexpr double DefaultStepSeconds = 1.0 / 60.0;
    explicit ManualClock(double stepSeconds = DefaultStepSeconds) : _step(stepSeconds) {}
    double NowSeconds() override { return static_cast<double>(_steps) * _step + _extra; }
    void Step() { ++_steps; }
    void AdvanceSeconds(double seconds) { _extra += seconds; }
    double StepSeconds() const { return _step; }

private:
    double _step;
    uint64_t _steps = 0;
    double _extra = 0;
};

}  // namespace tavrin
