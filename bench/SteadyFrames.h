#pragma once
#include <benchmark/benchmark.h>

namespace tavrin {
class GameApp;
}

namespace tavrin::bench {

// Lets the app's motion settle for three seconds, then times one frame (logic, layout, draw list) per
// iteration and reports the heap allocations per frame. Returns the allocations counted.
uint64_t MeasureSteadyFrames(GameApp& app, benchmark::State& state);

}  // namespace tavrin::bench
