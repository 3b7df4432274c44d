/*
 * Times one frame of a quest screen and reports an error if the timed frames allocate from the
 * heap. The constructor pins the UTC clock, starts the scene with the quest service, wires three
 * rows to the UI and runs warm-up frames. The timed loop then calls the same Frame(), which moves
 * both clocks, runs the scene and builds the draw list. The UTC clock is shared static state, so
 * the destructor hands it back to the system.
 */
#include <benchmark/benchmark.h>

#include <string>

#include "bench/AllocCounter.h"
#include "engine/core/Clock.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/core/UtcClock.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiCanvas.h"
#include "game/core/SaveData.h"
#include "game/economy/DailyQuestItemUI.h"
#include "game/economy/DailyQuestsService.h"
#include "game/economy/DailyQuestsUI.h"

namespace tavrin {
namespace {

// The quest screen's components on three plain rows, its countdown ticking once per real second while
// the UTC clock runs with the frames.
struct QuestScreen {
    ManualClock clock;
    Scene scene{clock};
    // Built from scene's time, so it must stay declared after scene: members are initialised in
    // declaration order.
    TweenManager tweens{scene.GetTime()};
    UiCanvas* canvas = nullptr;
    SaveData data;

    QuestScreen() {
        Resources::SetRoot(TAVRIN_ASSETS_DIR);
        UtcClock::Set(UtcClock::FromDate({2026, 3, 14}) + 3600 * UtcClock::TicksPerSecond);
        scene.AddSystem(tweens);
        GameObject& root = scene.CreateObject("Canvas");
        canvas = &root.AddComponent<UiCanvas>();
        auto& quests = scene.CreateObject("Quests").AddComponent<DailyQuestsService>();
        quests.questPool.pool = {{"a", QuestType::WinLevels, 3, {RewardType::Coins, 150}},
                                 {"b", QuestType::EarnTrophies, 30, {RewardType::HintLetters, 2}},
                                 {"c", QuestType::UseWordHint, 1, {RewardType::HintWords, 1}}};
        scene.Start();
        quests.Init(data, nullptr);
        GameObject& screen = root.CreateChild("QuestsScreen");
        // Kept inactive while the service, timer and row pointers are filled in, so the UI is not
        // active with null references in the already started scene.
        screen.SetActive(false);
        auto& ui = screen.AddComponent<DailyQuestsUI>();
        ui.dailyQuests = &quests;
        ui.timerText = &Label(screen, 800);
        for (int i = 0; i < 3; ++i) ui.questItemsUI.push_back(&Row(screen, i));
        screen.SetActive(true);
        // 720 frames are about 12 seconds of UTC time, more than the ten that the last digit of
        // the countdown needs to run through 0 to 9.
        for (int i = 0; i < 60 * 12; ++i) Frame();  // every digit drawn once, so the glyph atlas holds them
    }
    ~QuestScreen() { UtcClock::UseSystem(); }

    static Text& Label(GameObject& parent, float y) {
        GameObject& o = parent.CreateChild("Label");
        o.rect.anchoredPosition = {0, y};
        o.rect.sizeDelta = {800, 48};
        Text& text = o.AddComponent<Text>();
        text.SetFontSize(40);
        return text;
    }

    static DailyQuestItemUI& Row(GameObject& parent, int i) {
        GameObject& row = parent.CreateChild("QuestItem_" + std::to_string(i));
        // Rows sit at y 400, 100 and -200; a height of 260 in a step of 300 leaves a gap of 40.
        row.rect.anchoredPosition = {0, 400.0f - 300.0f * static_cast<float>(i)};
        row.rect.sizeDelta = {900, 260};
        row.AddComponent<Image>();
        auto& item = row.AddComponent<DailyQuestItemUI>();
        item.textTitle = &Label(row, 80);
        item.descriptionText = &Label(row, 20);
        item.progressText = &Label(row, -40);
        item.rewardText = &Label(row, -100);
        item.progressBar = &row.CreateChild("Progress").AddComponent<Slider>();
        item.rewardIconImage = &row.CreateChild("RewardIcon").AddComponent<Image>();
        GameObject& claim = row.CreateChild("ClaimButton");
        claim.AddComponent<Image>();
        item.claimButton = &claim.AddComponent<Button>();
        item.claimedOverlay = &row.CreateChild("Claimed");
        return item;
    }

    void Frame() {
        // Both clocks move before the scene runs, so its logic sees the new time, and the draw
        // list is built last from the state that results.
        clock.Step();
        UtcClock::Advance(UtcClock::TicksPerSecond / 60);
        scene.Frame();
        canvas->BuildDrawList();
    }
};

void BM_QuestScreenFrame(benchmark::State& state) {
    QuestScreen screen;
    // Opened after the screen is built and warmed, and read before the counters are written, so
    // only the loop is counted. The error tests the total, not the average: 3 allocations in 600
    // frames show as 0.005 and still fail.
    const bench::AllocationScope allocations;
    for (auto _ : state) screen.Frame();
    const auto count = static_cast<double>(allocations.Count());
    state.counters["allocs/frame"] = count / static_cast<double>(state.iterations());
    if (count != 0) state.SkipWithError("a quest screen frame allocated, countdown ticks included");
}
BENCHMARK(BM_QuestScreenFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tavrin
