#include <benchmark/benchmark.h>

#include <filesystem>

#include "app/GameApp.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"

namespace tavrin {
namespace {

// Headless start-up to the first frame: scene construction, start-up steps, save load, first layout.
void BM_StartupToFirstFrame(benchmark::State& state) {
    const auto data = std::filesystem::temp_directory_path() / "tavrin-bench-startup";
    std::filesystem::remove_all(data);
    Resources::SetRoot(TAVRIN_ASSETS_DIR);
    LogCapture quiet;
    for (auto _ : state) {
        CommandLineOptions options;
        options.headless = true;
        options.dataDir = data.string();
        GameApp app(options);
        app.Boot();
        app.StepFrame();
        benchmark::DoNotOptimize(&app);
    }
    std::filesystem::remove_all(data);
}
BENCHMARK(BM_StartupToFirstFrame)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tavrin
