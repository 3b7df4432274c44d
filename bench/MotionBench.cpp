/*
 * Times a screen full of decorations in two ways: at rest, where any allocation is an error, and
 * with one label's text changing every frame, where only time is measured. Both benchmarks build
 * their own DecoratedScreen, whose constructor adds the labels, sparkles and animated icons,
 * starts the scene and runs 120 warm-up frames. Frame() steps the clock, runs the scene and builds
 * the draw list.
 */
#include <benchmark/benchmark.h>

#include <string>

#include "bench/AllocCounter.h"
#include "engine/core/Clock.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiCanvas.h"
#include "game/ui/AniMovePingPong.h"
#include "game/ui/AniRotate.h"
#include "game/ui/AniScaleSquish.h"
#include "game/ui/TextGradient.h"
#include "game/ui/UIGlitterLoop.h"
#include "game/ui/UIGradient.h"

namespace tavrin {
namespace {

// A decorated screen at rest: 30 gradient labels (checked every frame, never re-coloured), 12 sparkles,
// 20 bobbing and spinning icons, 10 squishing badges and a gradient banner.
struct DecoratedScreen {
    ManualClock clock;
    Scene scene{clock};
    TweenManager tweens{scene.GetTime()};
    UiCanvas* canvas = nullptr;

    DecoratedScreen() {
        Resources::SetRoot(TAVRIN_ASSETS_DIR);
        scene.AddSystem(tweens);
        GameObject& root = scene.CreateObject("Canvas");
        canvas = &root.AddComponent<UiCanvas>();
        // The labels go in before everything else because BM_TextGradientRecolour takes the
        // canvas's first child as its label.
        for (int i = 0; i < 30; ++i) AddLabel(root, i);
        AddGlitter(root);
        for (int i = 0; i < 10; ++i) Icon(root, i).AddComponent<AniMovePingPong>();
        for (int i = 0; i < 10; ++i) Icon(root, i).AddComponent<AniRotate>();
        for (int i = 0; i < 10; ++i) Icon(root, i).AddComponent<AniScaleSquish>();
        Icon(root, 0).AddComponent<UIGradient>().SetAngle(30);
        scene.Start();
        for (int i = 0; i < 120; ++i) Frame();  // every mesh built, the squish loops running
    }

    static GameObject& Icon(GameObject& parent, int i) {
        GameObject& o = parent.CreateChild("Icon");
        // x runs from -400 for i = 0 to 320 for i = 9. Equal indices share a position, so the
        // three groups of ten lie on top of one another, with the banner over the icons of index
        // 0.
        o.rect.anchoredPosition = {-400.0f + 80.0f * static_cast<float>(i), -700};
        o.rect.sizeDelta = {64, 64};
        o.AddComponent<Image>();
        return o;
    }

    static void AddLabel(GameObject& parent, int i) {
        GameObject& o = parent.CreateChild("Label");
        // The 30 labels run from y 900 down to -550, 50 apart and 48 tall, so their boxes do not
        // overlap.
        o.rect.anchoredPosition = {0, 900.0f - 50.0f * static_cast<float>(i)};
        o.rect.sizeDelta = {900, 48};
        Text& text = o.AddComponent<Text>();
        text.SetFontSize(40);
        text.SetText("Nivelul " + std::to_string(i + 1) + " ȘȚĂÂÎ");
        o.AddComponent<TextGradient>();
    }

    static void AddGlitter(GameObject& parent) {
        GameObject& holder = parent.CreateChild("Glitter");
        UIGlitterLoop& glitter = holder.AddComponent<UIGlitterLoop>();
        for (int i = 0; i < 12; ++i) {
            GameObject& sparkle = holder.CreateChild("Sparkle");
            sparkle.rect.anchoredPosition = {-300.0f + 50.0f * static_cast<float>(i), 0};
            // Each sparkle is pushed to both lists in the same pass, so an index means the same
            // sparkle in rects and renderers.
            glitter.rects.push_back(&sparkle);
            glitter.renderers.push_back(&sparkle.AddComponent<Image>());
        }
    }

    void Frame() {
        clock.Step();
        scene.Frame();
        canvas->BuildDrawList();
    }
};

void BM_DecoratedScreenFrame(benchmark::State& state) {
    DecoratedScreen screen;
    // Starts after construction and warm-up, whose allocations are therefore left out.
    const bench::AllocationScope allocations;
    for (auto _ : state) screen.Frame();
    const auto count = static_cast<double>(allocations.Count());
    state.counters["allocs/frame"] = count / static_cast<double>(state.iterations());
    if (count != 0) state.SkipWithError("a steady decorated frame allocated");
}
BENCHMARK(BM_DecoratedScreenFrame)->Unit(benchmark::kMicrosecond);

// A label whose text changes every frame: the forced rebuild and the colouring of every vertex.
void BM_TextGradientRecolour(benchmark::State& state) {
    DecoratedScreen screen;
    Text* label = screen.canvas->Owner().Children()[0]->GetComponent<Text>();
    // Both strings are built before the loop, so no time goes into composing them. They differ in
    // one digit and have the same length, which keeps the work per frame even.
    const std::string texts[2] = {"Nivelul 1 ȘȚĂÂÎ", "Nivelul 2 ȘȚĂÂÎ"};
    int i = 0;
    for (auto _ : state) {
        // The index flips before it is used, so the first pass takes texts[1]. The label already
        // shows the same text as texts[0], so starting there would leave the first frame without a
        // change.
        label->SetText(texts[i ^= 1]);
        screen.Frame();
    }
}
BENCHMARK(BM_TextGradientRecolour)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tavrin
