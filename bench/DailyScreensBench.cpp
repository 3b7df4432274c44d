/*
 * Measures a steady frame of the quests and daily rewards screens and reports an error if such
 * frames allocate on the heap. Each benchmark builds a DailyScreen, which boots the app, opens the
 * screen and runs warm-up frames. SteadyFrames then times further frames and counts the
 * allocations made in them.
 */
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "app/GameApp.h"
#include "bench/AllocCounter.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/UtcClock.h"
#include "game/ui/ScreenSwitcher.h"

namespace tavrin {
namespace {

// The real app, headless, with one of its daily screens opened through its switcher. The wall clock runs
// with the frames, so the quest countdown ticks once a second as it does on a phone.
class DailyScreen {
public:
    DailyScreen(const std::string& screenName, const char* folder)
        : _data(std::filesystem::temp_directory_path() / folder), _app(Options(_data)) {
        _app.Boot();
        _app.StepFrame();
        _screen = _app.GetScene().Find(screenName);
        _screen->GetComponent<ScreenSwitcher>()->ShowScreen();
        // 720 frames at a sixtieth of a second are 12 seconds of clock time, enough for a
        // once-a-second countdown to pass through all ten final digits.
        for (int i = 0; i < 60 * 12; ++i) Frame();  // every digit drawn once, so the glyph atlas holds them
    }
    ~DailyScreen() { std::filesystem::remove_all(_data); }

    bool Shown() const { return _screen->ActiveInHierarchy(); }

    size_t Frame() {
        UtcClock::Advance(UtcClock::TicksPerSecond / 60);
        _app.StepFrame();
        return _app.BuildDrawList().vertices.size();
    }

private:
    static CommandLineOptions Options(const std::filesystem::path& data) {
        // Runs while _app is being constructed, so the app starts without data from an earlier
        // run.
        std::filesystem::remove_all(data);
        CommandLineOptions options;
        options.assetsDir = TAVRIN_ASSETS_DIR;
        options.headless = true;
        options.dataDir = data.string();
        // A fixed start time keeps the daily content independent of the day the benchmark runs.
        options.now = UtcClock::FromDate({2026, 3, 14}) + 3600 * UtcClock::TicksPerSecond;
        return options;
    }

    // Must stay above _app: members are built in declaration order, and the app's options are made
    // from this path.
    std::filesystem::path _data;
    GameApp _app;
    LogCapture _quiet;
    GameObject* _screen = nullptr;
};

void SteadyFrames(benchmark::State& state, DailyScreen& screen) {
    if (!screen.Shown()) {
        state.SkipWithError("the screen did not open");
        return;
    }
    uint64_t allocations = 0;
    for (auto _ : state) {
        // Covers a single frame, so allocations by the benchmark loop itself are not counted.
        const bench::AllocationScope scope;
        benchmark::DoNotOptimize(screen.Frame());
        allocations += scope.Count();
    }
    state.counters["allocs/frame"] = static_cast<double>(allocations) / static_cast<double>(state.iterations());
    // Tests the total and not the average, so even 3 allocations in 1000 frames, shown as 0.003,
    // are an error.
    if (allocations != 0) state.SkipWithError("a steady frame of the screen allocated");
}

void BM_QuestsScreenSteadyFrame(benchmark::State& state) {
    DailyScreen screen("QuestsScreen", "tavrin-bench-quests");
    SteadyFrames(state, screen);
}
BENCHMARK(BM_QuestsScreenSteadyFrame)->Unit(benchmark::kMicrosecond);

void BM_DailyRewardsScreenSteadyFrame(benchmark::State& state) {
    DailyScreen screen("DailyRewardsScreen", "tavrin-bench-daily-rewards");
    SteadyFrames(state, screen);
}
BENCHMARK(BM_DailyRewardsScreenSteadyFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tavrin
