#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "bench/AllocCounter.h"
#include "bench/PlayRows.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiCanvas.h"
#include "game/play/Caret.h"
#include "game/play/KeyButton.h"
#include "game/play/LevelText.h"
#include "game/play/TavrinManager.h"
#include "game/play/WordRow.h"

namespace tavrin {
namespace {

constexpr int RowCount = 10;

// The play screen's controller with real rows, labels and the caret, a ten-word level under way.
struct PlayScreen {
    LogCapture quiet;  // only the rows are wired: the missing screen references are expected
    ManualClock clock;
    Scene scene{clock};
    TweenManager tweens{scene.GetTime()};
    TavrinManager* play = nullptr;

    PlayScreen() {
        Resources::SetRoot(TAVRIN_ASSETS_DIR);
        scene.AddSystem(tweens);
        GameObject& root = scene.CreateObject("Canvas");
        root.AddComponent<UiCanvas>();
        play = &root.CreateChild("Play").AddComponent<TavrinManager>();
        for (int i = 0; i < RowCount; ++i) play->rows.push_back(&bench::MakePlayRow(root, i));
        play->caret = &bench::MakePlayCaret(root);
        scene.Start();
        play->StartLevel({"SOARE", "LUNA", "MARE", "MAL", "LAC", "CASA", "MASA", "NOR", "VAL", "VAS"}, 0, 0, 0);
        for (int i = 0; i < 60; ++i) Frame();  // input unlocked, rows popped in
    }
    ~PlayScreen() { scene.RemoveSystem(tweens); }

    void Frame() {
        clock.Step();
        scene.Frame();
    }
};

// One key through the static key event to the relaid-out row label (the caret reads its characters).
// Letters and deletes alternate so the row never fills up.
void BM_PlayKeyPressToRedrawnRow(benchmark::State& state) {
    PlayScreen screen;
    Text& label = *screen.play->CurrentTargetText();
    const char16_t keys[] = {u'U', u'1'};
    size_t next = 0;
    for (int i = 0; i < 8; ++i) KeyButton::onKeyPressed.Invoke(keys[next++ % 2]);  // warm the label's buffers
    const bench::AllocationScope allocations;
    for (auto _ : state) {
        KeyButton::onKeyPressed.Invoke(keys[next++ % 2]);
        benchmark::DoNotOptimize(label.GetTextInfo().characterCount);
    }
    state.counters["allocs/key"] =
        static_cast<double>(allocations.Count()) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_PlayKeyPressToRedrawnRow);

// A level file of 10,000 lines of eight words each under a temporary asset root.
std::filesystem::path WriteLevelFile() {
    const std::filesystem::path root = std::filesystem::temp_directory_path() / "tavrin-play-bench";
    std::filesystem::create_directories(root / "Levels");
    std::ofstream out(root / "Levels" / "bench.txt", std::ios::binary);
    for (int level = 0; level < 10000; ++level)
        out << "SOARE,LUNA,MARE,MAL,LAC,CASA,MASA" << level % 97 << (level % 3 == 0 ? "\r\n" : "\n");
    return root;
}

void BM_PlayLoadAndSplit10000Levels(benchmark::State& state) {
    const std::filesystem::path root = WriteLevelFile();
    Resources::SetRoot(root);
    size_t words = 0;
    for (auto _ : state) {
        const LevelFile levels(Resources::LoadText("Levels/bench").value_or(""));
        words = 0;
        for (size_t level = 0; level < levels.LevelCount(); ++level) words += levels.WordCount(level);
        benchmark::DoNotOptimize(words);
    }
    state.counters["words"] = static_cast<double>(words);
    state.counters["levels/s"] = benchmark::Counter(10000, benchmark::Counter::kIsIterationInvariantRate);
    std::filesystem::remove_all(root);
    Resources::SetRoot(TAVRIN_ASSETS_DIR);
}
BENCHMARK(BM_PlayLoadAndSplit10000Levels)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tavrin
