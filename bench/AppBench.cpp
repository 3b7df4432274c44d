#include <benchmark/benchmark.h>

#include <filesystem>

#include "app/GameApp.h"
#include "app/GameServices.h"
#include "bench/SteadyFrames.h"
#include "engine/core/Log.h"
#include "game/core/SaveManager.h"
#include "game/localization/LocalizationService.h"
#include "game/play/LevelManager.h"
#include "game/ui/ScreenSwitcher.h"

namespace tavrin {
namespace {

CommandLineOptions HeadlessIn(const std::filesystem::path& data) {
    std::filesystem::remove_all(data);
    CommandLineOptions options;
    options.assetsDir = TAVRIN_ASSETS_DIR;
    options.headless = true;
    options.dataDir = data.string();
    return options;
}

// Headless start-up to the first frame: scene construction, start-up steps, save load, first layout.
void BM_StartupToFirstFrame(benchmark::State& state) {
    const auto data = std::filesystem::temp_directory_path() / "tavrin-bench-startup";
    for (auto _ : state) {
        GameApp app(HeadlessIn(data));
        LogCapture quiet;  // made after the app, so it listens to the app's engine context
        app.Boot();
        app.StepFrame();
        benchmark::DoNotOptimize(&app);
    }
    std::filesystem::remove_all(data);
}
BENCHMARK(BM_StartupToFirstFrame)->Unit(benchmark::kMillisecond);

// One steady frame of the real play screen (game logic, layout and draw list), with its heap allocations.
void BM_PlayScreenSteadyFrame(benchmark::State& state) {
    const auto data = std::filesystem::temp_directory_path() / "tavrin-bench-play";
    GameApp app(HeadlessIn(data));
    LogCapture quiet;
    app.Boot();
    app.StepFrame();
    app.Services().localization->SetLanguage("en");
    app.Services().levels->OnClickStartLevel(0);
    bench::MeasureSteadyFrames(app, state);
    std::filesystem::remove_all(data);
}
BENCHMARK(BM_PlayScreenSteadyFrame)->Unit(benchmark::kMicrosecond);

// One steady frame with the shop open over home, its packs popped in.
void BM_ShopScreenSteadyFrame(benchmark::State& state) {
    const auto data = std::filesystem::temp_directory_path() / "tavrin-bench-shop";
    GameApp app(HeadlessIn(data));
    LogCapture quiet;
    app.Boot();
    app.StepFrame();
    app.Services().localization->SetLanguage("en");
    GameObject* shop = app.GetScene().Find("ShopScreen");
    if (!shop || !shop->GetComponent<ScreenSwitcher>()) {
        state.SkipWithError("no shop screen");
        return;
    }
    shop->GetComponent<ScreenSwitcher>()->ShowScreen();
    bench::MeasureSteadyFrames(app, state);
    std::filesystem::remove_all(data);
}
BENCHMARK(BM_ShopScreenSteadyFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tavrin
