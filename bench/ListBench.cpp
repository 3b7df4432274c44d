/*
 * Times one frame of scrolling through a 1000-row recycling list and reports an error if the timed
 * frames allocate. ListScreen builds a masked scroll view, gives the list MakeRow as its factory
 * and scrolls through all the rows once as a warm-up. The timed loop keeps calling Scroll() from
 * wherever the warm-up left the offset.
 */
#include <benchmark/benchmark.h>

#include <charconv>
#include <string_view>

#include "bench/AllocCounter.h"
#include "engine/core/Clock.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/RecyclingListView.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiCanvas.h"

namespace tavrin {
namespace {

constexpr int Rows = 1000;
constexpr float RowHeight = 160;
// At 160 per row the view shows a little over nine rows at a time, out of 1000.
constexpr float ViewHeight = 1500;

// A list row as a level list draws one: a rounded background and a label naming the row.
struct LabelledRow : Component, IRecyclingListItem {
    Text* label = nullptr;
    void NotifyCurrentAssignment(int row) override {
        // Formats on the stack to avoid building a string. "Level " fills 6 of the 16 bytes and
        // leaves 10, enough for the digits of any positive 32-bit int. Row 0 gives "Level 1"; the
        // view carries the length, so no terminator is needed.
        char buffer[16] = "Level ";
        const auto end = std::to_chars(buffer + 6, buffer + sizeof buffer, row + 1).ptr;
        label->SetText(std::string_view(buffer, static_cast<size_t>(end - buffer)));
    }
};

GameObject& MakeRow(GameObject& parent) {
    GameObject& row = parent.CreateChild("Row");
    // 20 shorter than the list's row height, which leaves a gap between backgrounds.
    row.rect.sizeDelta = {900, RowHeight - 20};
    Image& bg = row.AddComponent<Image>();
    bg.SetCornerRadius(30);
    GameObject& labelObject = row.CreateChild("Label");
    labelObject.rect.Stretch();
    Text& label = labelObject.AddComponent<Text>();
    label.SetFontSize(56);
    row.AddComponent<LabelledRow>().label = &label;
    return row;
}

struct ListScreen {
    ManualClock clock;
    Scene scene{clock};
    UiCanvas* canvas = nullptr;
    GameObject* content = nullptr;
    float y = 0;

    ListScreen() {
        Resources::SetRoot(TAVRIN_ASSETS_DIR);
        GameObject& root = scene.CreateObject("Canvas");
        canvas = &root.AddComponent<UiCanvas>();
        GameObject& view = root.CreateChild("View");
        view.rect.sizeDelta = {1000, ViewHeight};
        view.AddComponent<Image>();
        view.AddComponent<RectMask>();
        content = &view.CreateChild("Content");
        view.AddComponent<ScrollRect>().content = content;
        auto& list = view.AddComponent<RecyclingListView>();
        list.itemFactory = MakeRow;
        list.SetRowHeightUnits(RowHeight);
        list.SetRowCount(Rows);
        scene.Start();
        // One pass covers 160000 - 1500 = 158500 units at about 53.3 a step, roughly 2972 steps,
        // so 4000 steps reach the end, wrap to the top and go on.
        for (int i = 0; i < 4 * Rows; ++i) Scroll();  // warm: the whole list passes once, every glyph rendered
    }

    // One frame that moves the list by a third of a row, wrapping at the end.
    void Scroll() {
        y += RowHeight / 3;
        if (y > Rows * RowHeight - ViewHeight) y = 0;
        // The offset is set before the scene runs, so the list handles it in this frame.
        content->rect.anchoredPosition.y = y;
        clock.Step();
        scene.Frame();
        canvas->BuildDrawList();
    }
};

void BM_ListScrollFrame(benchmark::State& state) {
    ListScreen screen;
    const bench::AllocationScope allocations;
    for (auto _ : state) screen.Scroll();
    const auto count = static_cast<double>(allocations.Count());
    state.counters["allocs/frame"] = count / static_cast<double>(state.iterations());
    // Read once after the loop, so it describes the last frame drawn.
    state.counters["vertices"] = static_cast<double>(screen.canvas->GetDrawList().vertices.size());
    if (count != 0) state.SkipWithError("scrolling the list allocated");
}
BENCHMARK(BM_ListScrollFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tavrin
