/*
 * Defines the coroutine type for timed work and the awaitable waits it can use. A routine body
 * suspends with co_await on WaitForSeconds, WaitForSecondsRealtime or NextFrame; the wait writes
 * its kind and deadline into the promise, and the scheduler reads them to decide when to resume.
 * The promise's time pointer must be set before the first resume, since the waits read the clock
 * through it.
 */
#pragma once
#include <coroutine>
#include <exception>
#include <utility>

#include "engine/core/Time.h"

namespace tavrin {

// A timed routine: a coroutine owned by a component and resumed by the scene after each wait.
class Routine {
public:
    enum class WaitKind { None, NextFrame, GameSeconds, RealSeconds };

    struct promise_type {
        const Time* time = nullptr;
        WaitKind wait = WaitKind::None;
        double until = 0;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        // The body does not run on creation, which leaves the scheduler a moment to fill in the
        // time pointer.
        std::suspend_always initial_suspend() noexcept { return {}; }
        // Staying suspended at the end keeps the frame alive, so done() can still be asked;
        // whoever owns the handle must destroy it.
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        // An exception that escapes a routine body ends the program.
        void unhandled_exception() { std::terminate(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : _handle(h) {}
    Routine(Routine&& o) noexcept : _handle(std::exchange(o._handle, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            Destroy();
            _handle = std::exchange(o._handle, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Destroy(); }

    bool Done() const { return !_handle || _handle.done(); }
    // Hands the frame to the caller, who must destroy it from then on. The Routine is left empty,
    // so its destructor does nothing.
    Handle Release() { return std::exchange(_handle, {}); }

private:
    void Destroy() {
        if (_handle) _handle.destroy();
        _handle = {};
    }
    Handle _handle;
};

namespace detail {
struct RoutineWait {
    Routine::WaitKind kind;
    double seconds;
    bool await_ready() const noexcept { return false; }
    // Deadlines are absolute: at game time 2.0, WaitForSeconds(0.5) stores 2.5. NextFrame stores
    // the current frame count and is due once the count has passed it.
    void await_suspend(Routine::Handle h) const noexcept {
        auto& p = h.promise();
        p.wait = kind;
        if (kind == Routine::WaitKind::GameSeconds) p.until = p.time->time + seconds;
        if (kind == Routine::WaitKind::RealSeconds) p.until = p.time->realtimeSinceStartup + seconds;
        if (kind == Routine::WaitKind::NextFrame) p.until = static_cast<double>(p.time->frameCount);
    }
    void await_resume() const noexcept {}
};
}  // namespace detail

inline detail::RoutineWait WaitForSeconds(double seconds) { return {Routine::WaitKind::GameSeconds, seconds}; }
inline detail::RoutineWait WaitForSecondsRealtime(double seconds) { return {Routine::WaitKind::RealSeconds, seconds}; }
inline detail::RoutineWait NextFrame() { return {Routine::WaitKind::NextFrame, 0}; }

using RoutineId = unsigned long long;

}  // namespace tavrin
