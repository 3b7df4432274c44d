/*
 * Times the single key press that wins a level, with the wallet, statistics, ranks, quests and
 * analytics all connected. WinningScreen builds analytics first, then the services, then the play
 * screen that looks those services up under the shared root, and starts the scene last. Each
 * iteration plays a new level up to its final key with the timer paused, then times that key
 * alone. Keys travel through a static event, so nothing here calls the controller directly to
 * type.
 */
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/AllocCounter.h"
#include "bench/PlayRows.h"
#include "engine/core/Clock.h"
#include "engine/core/EngineContext.h"
#include "engine/core/Log.h"
#include "engine/core/MainThreadExecutor.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiCanvas.h"
#include "game/core/SaveData.h"
#include "game/economy/DailyQuestsService.h"
#include "game/economy/WalletService.h"
#include "game/play/Caret.h"
#include "game/play/KeyButton.h"
#include "game/play/LevelManager.h"
#include "game/play/PlayResultsReporter.h"
#include "game/play/TavrinManager.h"
#include "game/play/WordRow.h"
#include "game/progression/PlayerStatsService.h"
#include "game/progression/RankService.h"
#include "game/services/AnalyticsService.h"
#include "game/ui/Popup.h"

namespace tavrin {
namespace {

// Answers its check at once and sends nowhere: the cost measured is the game's, not a recorder's.
class DiscardingAnalyticsSdk final : public AnalyticsSdk {
public:
    void SetAnalyticsCollectionEnabled(bool) override {}
    // Calls back before returning, so the dependency check is answered while the caller is still
    // inside this call.
    void CheckAndFixDependencies(DependencyCallback done) override { done(DependencyStatus::Available); }
    void LogEvent(std::string_view, std::span<const AnalyticsParameter>) override {}
    void SetUserProperty(std::string_view, std::string_view) override {}
};

// The play screen's controller with every service a win pays into: wallet, level progress, statistics,
// ranks, five quests of the types play feeds, and analytics ready and collecting.
struct WinningScreen {
    ManualClock clock;
    Scene scene{clock};
    TweenManager tweens{scene.GetTime()};
    SaveData save;
    DiscardingAnalyticsSdk sdk;
    MainThreadExecutor mainThread;
    // Created from scene during member initialisation, so it must stay declared after scene. The
    // services, rows and labels all become children of this object.
    GameObject& root = scene.CreateObject("Canvas");
    TavrinManager* play = nullptr;

    WinningScreen() {
        Resources::SetRoot(TAVRIN_ASSETS_DIR);
        scene.AddSystem(tweens);
        root.AddComponent<UiCanvas>();
        StartAnalytics();
        // Must run before BuildScreen, which finds the wallet, levels, statistics, ranks and
        // quests by type under root.
        BuildServices();
        BuildScreen();
        scene.Start();
    }
    ~WinningScreen() {
        // tweens is destroyed before scene because it is declared later, so it is taken out of the
        // scene first. Analytics was given the addresses of sdk and mainThread through static
        // calls, so it is reset before those members go.
        scene.RemoveSystem(tweens);
        AnalyticsService::ResetForTests();
        EngineContext::Current().Provide<AnalyticsSdk>(nullptr);
    }

    void StartAnalytics() {
        // The benchmark library can run the function several times, each with a new screen, so
        // static analytics state is cleared before the new sdk and executor are set. Both are in
        // place before Initialize, and Drain then runs what was posted to the executor.
        AnalyticsService::ResetForTests();
        AnalyticsService::SetSdk(&sdk);
        AnalyticsService::SetMainThread(&mainThread);
        AnalyticsService::Initialize(true);
        mainThread.Drain();
    }
    void BuildServices() {
        save.languageCode = "zz";
        // The entry carries the same code as languageCode, so the save holds progress for the
        // current language.
        save.languagesProgress.push_back({"zz"});
        // Lives to the end of this method, so it also captures what the later services log.
        LogCapture quiet;  // no level file for this language
        Add<LevelManager>("Levels").Init(save);
        Add<WalletService>("Wallet").Init(save);
        auto& stats = Add<PlayerStatsService>("Stats");
        stats.SetAvatarOptions({nullptr});
        stats.Init(save);
        auto& ranks = Add<RankService>("Ranks");
        ranks.SetPlayerStatsService(&stats);
        ranks.Init(save, nullptr);
        auto& quests = Add<DailyQuestsService>("Quests");
        // Ids as short as the shipped pool's: each progress call rebuilds today's definitions from them.
        quests.questPool.pool = {{"win_levels_5", QuestType::WinLevels, 1'000'000, {}},
                                 {"trophies_30", QuestType::EarnTrophies, 1'000'000, {}},
                                 {"flawless_1", QuestType::WinWithoutMistakes, 1'000'000, {}},
                                 {"letter_hints_2", QuestType::UseLetterHint, 1'000'000, {}},
                                 {"word_hints_1", QuestType::UseWordHint, 1'000'000, {}}};
        // Equal to the size of the pool, so one day has room for all five quest types. It is set
        // before Init, as is the pool.
        quests.questsPerDay = 5;
        quests.Init(save, root.GetComponentInChildren<WalletService>());
    }
    void BuildScreen() {
        play = &Add<TavrinManager>("Play");
        play->levelManagerService = root.GetComponentInChildren<LevelManager>();
        play->SetWalletService(root.GetComponentInChildren<WalletService>());
        // One row for each of the four entries in words.
        for (int i = 0; i < 4; ++i) play->rows.push_back(&bench::MakePlayRow(root, i));
        play->caret = &bench::MakePlayCaret(root);
        play->txtWordsLeft = &Label("WordsLeft");
        play->txtLevel = &Label("Level");
        GameObject& popup = root.CreateChild("Win");
        Popup& win = popup.AddComponent<Popup>();
        win.canvasGroup = &popup.AddComponent<CanvasGroup>();
        popup.SetActive(false);
        play->SetWinPopup(&win, &Label("WinLevel"), &Label("WinCoins"), &Label("WinTrophies"));
        auto& results = play->Owner().AddComponent<PlayResultsReporter>();
        results.SetPlayerStatsService(root.GetComponentInChildren<PlayerStatsService>());
        results.SetRankService(root.GetComponentInChildren<RankService>());
        results.SetDailyQuestsService(root.GetComponentInChildren<DailyQuestsService>());
        // Comes after the three setters, so the reporter has its services before it is connected
        // to the controller.
        results.Attach(*play);
    }

    template <class T>
    T& Add(const char* name) {
        // Parenting to root is what lets GetComponentInChildren find the service later; a service
        // placed elsewhere in the scene would not turn up in that search.
        return root.CreateChild(name).AddComponent<T>();
    }
    Text& Label(const char* name) {
        GameObject& o = root.CreateChild(name);
        o.rect.sizeDelta = {920, 150};
        Text& text = o.AddComponent<Text>();
        text.SetFontSize(92);
        return text;
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            clock.Step();
            scene.Frame();
        }
    }
    static void Keys(std::u16string_view keys) {
        for (char16_t key : keys) KeyButton::onKeyPressed.Invoke(key);
    }

    // A fresh four-word level played up to the last Enter, its input unlocked and rows popped in.
    void PlayToLastEnter() {
        play->StartLevel(words, 0, 0, 0);
        Frames(60);
        // SOARE is not typed, and the other words are typed without their first letter: UNA for
        // LUNA, ARE for MARE, AL for MAL. The 2 submits a word; the last one is left off so that
        // the timed key press supplies it.
        Keys(u"UNA2");
        Keys(u"ARE2");
        Keys(u"AL");
    }
    const std::vector<std::string> words = {"SOARE", "LUNA", "MARE", "MAL"};
};

// From the last Enter to the paid win: the row found, the level completed and cleared, coins, trophies,
// statistics, quest progress and the analytics events. Setting up each level is not timed.
void BM_PlayWinWithEveryService(benchmark::State& state) {
    WinningScreen screen;
    uint64_t allocations = 0;
    for (auto _ : state) {
        state.PauseTiming();
        screen.PlayToLastEnter();
        // Opened after the level is set up and read once the timer is paused again, so the count
        // covers the winning key and not the typing before it. A new scope each iteration starts a
        // new count.
        const bench::AllocationScope win;
        state.ResumeTiming();
        KeyButton::onKeyPressed.Invoke(RowBuffer::KeySubmit);
        state.PauseTiming();
        allocations += win.Count();
        benchmark::DoNotOptimize(screen.save.trophies);
        state.ResumeTiming();
    }
    // Each run starts from a new save, so the total must equal the iterations. A level that was
    // not completed, say because a key was not accepted, would otherwise be timed as if it were a
    // win.
    if (screen.save.playerStats.totalLevelsCompleted != static_cast<int32_t>(state.iterations()))
        state.SkipWithError("a win was not counted");
    state.counters["allocs/win"] = static_cast<double>(allocations) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_PlayWinWithEveryService);

}  // namespace
}  // namespace tavrin
