#include <benchmark/benchmark.h>

#include <filesystem>

#include "app/GameApp.h"
#include "app/GameServices.h"
#include "bench/SteadyFrames.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/progression/RankService.h"

namespace tavrin {
namespace {

// One steady frame of the rank screen as the app builds it: twelve rows in a scroll view, the header and
// its bar, with the coin bar over it; trophies reach several tiers so every overlay and colour is in use.
void BM_RankScreenSteadyFrame(benchmark::State& state) {
    const auto data = std::filesystem::temp_directory_path() / "tavrin-bench-ranks";
    std::filesystem::remove_all(data);
    CommandLineOptions options;
    options.assetsDir = TAVRIN_ASSETS_DIR;
    options.headless = true;
    options.dataDir = data.string();
    GameApp app(options);
    LogCapture quiet;
    app.Boot();
    app.StepFrame();
    app.Services().ranks->AddTrophies(420);
    app.Services().ranks->ClaimAllRankRewards();
    app.GetScene().Find("RankScreen")->SetActive(true);
    const uint64_t allocations = bench::MeasureSteadyFrames(app, state);
    if (allocations != 0) state.SkipWithError("a steady rank screen frame allocated");
    std::filesystem::remove_all(data);
}
BENCHMARK(BM_RankScreenSteadyFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tavrin
