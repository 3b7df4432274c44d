#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "bench/AllocCounter.h"
#include "engine/core/Clock.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiCanvas.h"

namespace tavrin {
namespace {

// A busy screen: 100 list rows of a rounded background, a button, an icon and a rich-text label, under a
// masked, faded panel; about 300 graphics of which 100 are texts.
struct BusyScreen {
    ManualClock clock;
    Scene scene{clock};
    UiCanvas* canvas = nullptr;
    std::vector<Text*> labels;

    BusyScreen() {
        Resources::SetRoot(TAVRIN_ASSETS_DIR);
        GameObject& root = scene.CreateObject("Canvas");
        canvas = &root.AddComponent<UiCanvas>();
        GameObject& panel = root.CreateChild("Panel");
        panel.rect.Stretch();
        panel.AddComponent<CanvasGroup>().alpha = 0.95f;
        panel.AddComponent<RectMask>();
        for (int i = 0; i < 100; ++i) AddRow(panel, i);
        scene.Start();
        Frame();
        Frame();  // warm: every mesh built, every vector at size
    }

    void AddRow(GameObject& parent, int i) {
        GameObject& row = parent.CreateChild("Row");
        row.rect.sizeDelta = {1000, 90};
        row.rect.anchoredPosition = {0, 900.0f - 18.0f * static_cast<float>(i)};
        Image& bg = row.AddComponent<Image>();
        bg.SetCornerRadius(20);
        bg.SetColor(Color::FromBytes(254, 245, 231));
        row.AddComponent<Button>();
        GameObject& icon = row.CreateChild("Icon");
        icon.rect.sizeDelta = {60, 60};
        icon.rect.anchoredPosition = {-440, 0};
        icon.AddComponent<Image>();
        GameObject& label = row.CreateChild("Label");
        label.rect.sizeDelta = {800, 80};
        Text& text = label.AddComponent<Text>();
        text.SetFontSize(40);
        text.SetText("<color=#502820>Nivelul</color> " + std::to_string(i + 1) + " — ȘȚĂÂÎ");
        labels.push_back(&text);
    }

    void Frame() {
        clock.Step();
        scene.Frame();
        canvas->BuildDrawList();
    }
};

// One whole steady frame: the scene's updates, then layout and the draw list of the canvas.
void BM_UiBusyScreenFrame(benchmark::State& state) {
    BusyScreen screen;
    const bench::AllocationScope allocations;
    for (auto _ : state) screen.Frame();
    const auto count = static_cast<double>(allocations.Count());
    state.counters["allocs/frame"] = count / static_cast<double>(state.iterations());
    state.counters["vertices"] = static_cast<double>(screen.canvas->GetDrawList().vertices.size());
    if (count != 0) state.SkipWithError("a steady UI frame allocated");
}
BENCHMARK(BM_UiBusyScreenFrame)->Unit(benchmark::kMicrosecond);

// Layout and draw list alone.
void BM_UiBusyScreenDrawList(benchmark::State& state) {
    BusyScreen screen;
    for (auto _ : state) screen.canvas->BuildDrawList();
    benchmark::DoNotOptimize(screen.canvas->GetDrawList().vertices.data());
}
BENCHMARK(BM_UiBusyScreenDrawList)->Unit(benchmark::kMicrosecond);

// A frame in which ten labels change text (typing, counters): the cost of relayout.
void BM_UiTenLabelsChangePerFrame(benchmark::State& state) {
    BusyScreen screen;
    int n = 0;
    for (auto _ : state) {
        for (int k = 0; k < 10; ++k) screen.labels[static_cast<size_t>(k)]->SetText((n++ & 1) ? "LUNA" : "LUNĂ");
        screen.Frame();
    }
}
BENCHMARK(BM_UiTenLabelsChangePerFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tavrin
