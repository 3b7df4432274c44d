/*
 * Warms up the app, then counts the heap allocations of each timed frame and leaves it to the
 * caller to judge the total.
 */
#include "bench/SteadyFrames.h"

#include "app/GameApp.h"
#include "bench/AllocCounter.h"

namespace tavrin::bench {

uint64_t MeasureSteadyFrames(GameApp& app, benchmark::State& state) {
    for (int i = 0; i < 180; ++i) {
        app.StepFrame();
        app.BuildDrawList();
    }
    uint64_t allocations = 0;
    for (auto _ : state) {
        AllocationScope scope;
        app.StepFrame();
        benchmark::DoNotOptimize(app.BuildDrawList().vertices.size());
        allocations += scope.Count();
    }
    // Written after the last scope has closed, so storing the counter adds nothing to the count.
    state.counters["allocs/frame"] = static_cast<double>(allocations) / static_cast<double>(state.iterations());
    return allocations;
}

}  // namespace tavrin::bench
