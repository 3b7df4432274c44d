/*
 * Measures what the tween system costs per tick and per start, and whether it touches the heap.
 * The two tick benchmarks set up 500 endless tweens, bare or inside sequences, and hand their
 * manager to a shared loop that warms up, counts allocations and ends in an error if there were
 * any. The third starts and completes one tween per iteration without ticking, and reports its
 * allocations without failing on them. In each, warm-up has to come before the allocation scope
 * opens.
 */
#include <benchmark/benchmark.h>

#include <array>

#include "bench/AllocCounter.h"
#include "engine/core/Time.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"

namespace tavrin {
namespace {

constexpr int TweenCount = 500;
constexpr Ease Eases[] = {Ease::Linear, Ease::InQuad, Ease::OutQuad, Ease::InBack, Ease::OutBack, Ease::OutBounce};

// Works on a copy and returns it, so the caller must assign the result back for frameCount to go
// on rising.
Time Frame(Time time) {
    time.deltaTime = time.unscaledDeltaTime = 1.0 / 60.0;
    ++time.frameCount;
    return time;
}

// Ticks the manager in the timed loop and fails the run if a steady tick touches the heap.
void TickAndCount(benchmark::State& state, TweenManager& manager) {
    Time time;
    // 120 ticks of 1/60 s are 2 s, past two passes of the slowest tween here (0.79 s) and of a 0.9
    // s sequence.
    for (int i = 0; i < 120; ++i) manager.Tick(time = Frame(time));  // warm up past the first loops
    const bench::AllocationScope allocations;
    for (auto _ : state) manager.Tick(time = Frame(time));
    // Read before the counters are filled, because adding entries to that map can itself allocate.
    const auto count = static_cast<double>(allocations.Count());
    state.counters["allocs/tick"] = count / static_cast<double>(state.iterations());
    state.counters["tweens/s"] = benchmark::Counter(TweenCount, benchmark::Counter::kIsIterationInvariantRate);
    if (count != 0) state.SkipWithError("a steady tween tick allocated");
}

void BM_TweenTick500Values(benchmark::State& state) {
    TweenManager manager;
    std::array<Vec3, TweenCount> values{};
    for (int i = 0; i < TweenCount; ++i) {
        Vec3* v = &values[static_cast<size_t>(i)];
        // Durations run from 0.30 s (i % 50 = 0) to 0.79 s (49), so the tweens don't all turn
        // round on the same tick.
        Tween::To([v] { return *v; }, [v](Vec3 x) { *v = x; }, Vec3{1, 2, 3}, 0.3f + 0.01f * static_cast<float>(i % 50))
            .SetEase(Eases[i % 6])
            .SetLoops(-1, LoopType::Yoyo);
    }
    TickAndCount(state, manager);
    benchmark::DoNotOptimize(values);
}
BENCHMARK(BM_TweenTick500Values);

// 100 endless yoyo sequences of five chained tweens: 500 tweens driven through sequences.
void BM_TweenTick500InSequences(benchmark::State& state) {
    TweenManager manager;
    std::array<Vec3, TweenCount / 5> values{};
    for (auto& value : values) {
        Vec3* v = &value;
        Sequence seq = Sequence::Create();
        // Each pass lasts 5 * 0.18 = 0.9 s; targets go from (0,0,0) at k = 0 to (4,4,4) at k = 4.
        for (int k = 0; k < 5; ++k)
            seq.Append(Tween::To([v] { return *v; }, [v](Vec3 x) { *v = x; }, Vec3{1, 1, 1} * static_cast<float>(k), 0.18f));
        seq.SetLoops(-1, LoopType::Yoyo);
    }
    TickAndCount(state, manager);
    benchmark::DoNotOptimize(values);
}
BENCHMARK(BM_TweenTick500InSequences);

// Starting and completing a tween once the pool is warm.
void BM_TweenStartAndComplete(benchmark::State& state) {
    TweenManager manager;
    float value = 0;
    int completions = 0;
    auto once = [&] {
        Tween::To([&] { return value; }, [&](float x) { value = x; }, 1.0f, 0.2f).OnComplete([&] { ++completions; }).Complete();
    };
    // Runs before the scope opens, so first-use allocations stay out of the figure.
    for (int i = 0; i < 100; ++i) once();
    const bench::AllocationScope allocations;
    for (auto _ : state) once();
    state.counters["allocs/tween"] =
        static_cast<double>(allocations.Count()) / static_cast<double>(state.iterations());
    benchmark::DoNotOptimize(completions);
}
BENCHMARK(BM_TweenStartAndComplete);

}  // namespace
}  // namespace tavrin
