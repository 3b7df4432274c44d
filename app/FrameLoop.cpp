#ifndef __EMSCRIPTEN__
#include "app/FrameLoop.h"

#include <chrono>
#include <thread>

#include "engine/core/Time.h"

namespace tavrin {
namespace {
using SteadyClock = std::chrono::steady_clock;

// Holds the window to the target frame rate even where the renderer does not wait for the display.
void PaceFrame(SteadyClock::time_point& next) {
    if (Application::TargetFrameRate() <= 0) return;
    next += std::chrono::duration_cast<SteadyClock::duration>(
        std::chrono::duration<double>(1.0 / Application::TargetFrameRate()));
    const auto now = SteadyClock::now();
    if (next < now - std::chrono::milliseconds(100)) next = now;  // far behind: start afresh, no catching up
    std::this_thread::sleep_until(next);
}
}  // namespace

void FrameLoop::Run(Frame frame, Finish finish) {
    auto next = SteadyClock::now();
    while (frame()) PaceFrame(next);
    finish();
}

bool FrameLoop::Running() { return false; }

void FrameLoop::OnPageHidden(std::function<void(bool)>) {}

}  // namespace tavrin
#endif
