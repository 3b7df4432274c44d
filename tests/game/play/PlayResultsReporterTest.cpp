/*
 * Plays short levels through the key event and the hint buttons, then checks what the reporter
 * passed on to analytics, player statistics, ranks and daily quests. The fixture connects those
 * services, the last three on one shared save record, before it attaches the reporter to the play
 * screen. Results are read from the events on the recording SDK, the save record and the progress
 * of the quests.
 */
#include "game/play/PlayResultsReporter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/MainThreadExecutor.h"
#include "game/play/LetterFold.h"
#include "game/economy/DailyQuestsService.h"
#include "game/progression/PlayerStatsService.h"
#include "game/progression/RankService.h"
#include "game/services/AnalyticsService.h"
#include "platform/analytics/RecordingAnalyticsSdk.h"
#include "tests/game/play/PlayTestWorld.h"

namespace tavrin {
namespace {

using Params = std::vector<AnalyticsParameter>;

// The play screen with the real statistics, ranks and quests behind it (one quest of each type play feeds),
// and analytics ready and collecting on a recording SDK.
class PlayResultsReporterTest : public test::PlayFixture {
protected:
    // The order matters: a test reads progress by position, so Types[1] must stay the trophy
    // quest.
    static constexpr QuestType Types[] = {QuestType::WinLevels, QuestType::EarnTrophies, QuestType::WinWithoutMistakes,
                                          QuestType::UseLetterHint, QuestType::UseWordHint};

    PlayResultsReporterTest() {
        AnalyticsService::ResetForTests();
        AnalyticsService::SetSdk(&sdk);
        AnalyticsService::SetMainThread(&mainThread);
        // Start-up takes three steps: initialise, answer the dependency check, then drain the
        // main-thread queue. The SDK and the executor must be set before the first of them.
        AnalyticsService::Initialize(true);
        sdk.AnswerDependencyCheck(DependencyStatus::Available);
        mainThread.Drain();
        stats.SetAvatarOptions({nullptr});  // no pictures to decode here
        stats.Init(save);
        ranks.SetTiers({RankTier{"First", 0, nullptr, {}}, RankTier{"Second", 100, nullptr, {}}});
        ranks.SetPlayerStatsService(&stats);
        ranks.Init(save, nullptr);
        for (QuestType type : Types)
            quests.questPool.pool.push_back({std::string(QuestTypeName(type)), type, 1000, {}});
        // One slot for each entry of Types puts all five quests in the day's set, which Progress
        // relies on when it dereferences the state without a check.
        quests.questsPerDay = 5;
        quests.Init(save, &wallet);
        reporter.SetPlayerStatsService(&stats);
        reporter.SetRankService(&ranks);
        reporter.SetDailyQuestsService(&quests);
        reporter.Attach(play);
    }
    // Runs before the members are destroyed, so the static service is reset while sdk and
    // mainThread still exist.
    ~PlayResultsReporterTest() override { AnalyticsService::ResetForTests(); }

    int32_t Progress(QuestType type) const { return quests.GetState(QuestTypeName(type))->progress; }
    void Solve(const std::string& word) {
        Keys(Utf8ToUtf16(word).substr(1));
        Enter();
    }
    // Rows 1 .. end of a four-word level typed in, one wrong word first on `wrongRow` (none when 0).
    void PlayRows(const std::vector<std::string>& words, int firstRow, int wrongRow) {
        for (size_t row = static_cast<size_t>(firstRow); row < words.size(); ++row) {
            // The wrong word is spent on the same row that Solve then completes, so it breaks the
            // streak without changing the number of words solved.
            if (static_cast<int>(row) == wrongRow) {
                Keys(u"QQ");
                Enter();
            }
            Solve(words[row]);
        }
    }

    RecordingAnalyticsSdk sdk;
    MainThreadExecutor mainThread;
    PlayerStatsService& stats = root.CreateChild("Stats").AddComponent<PlayerStatsService>();
    RankService& ranks = root.CreateChild("Ranks").AddComponent<RankService>();
    DailyQuestsService& quests = root.CreateChild("Quests").AddComponent<DailyQuestsService>();
    PlayResultsReporter& reporter = play.Owner().AddComponent<PlayResultsReporter>();
};

TEST_F(PlayResultsReporterTest, EventsGoOutInPlayOrderWithTheirParameters) {
    save.hintLetters = save.hintWords = 1;
    save.languagesProgress.back().inProgressRowIndex = 2;
    StartReady({"DOG", "CAT", "TOP", "PAN"}, 2, 1);  // resumed at row 2: still a level start
    // The hint adds the O of TOP, so P alone completes row 2.
    play.ClickRevealLetter();
    Keys(u"P");
    Enter();
    play.ClickRevealWord();  // the last row: the win is logged before the hint that made it
    const std::vector<std::string> names = {"level_start", "hint_used", "level_complete", "hint_used"};
    ASSERT_EQ(sdk.EventNames(), names);
    EXPECT_EQ(sdk.events[0].parameters, (Params{{"level_index", int64_t{0}}, {"words_count", int64_t{4}}}));
    EXPECT_EQ(sdk.events[1].parameters, (Params{{"hint_type", std::string("letter")}, {"level_index", int64_t{0}}}));
    EXPECT_EQ(sdk.events[2].parameters, (Params{{"level_index", int64_t{0}}}));
    EXPECT_EQ(sdk.events[3].parameters, (Params{{"hint_type", std::string("word")}, {"level_index", int64_t{0}}}));
}

TEST_F(PlayResultsReporterTest, AWinLandsThePopupsTrophiesAndCountsEveryQuestOnce) {
    save.hintLetters = save.hintWords = 1;
    // The second rank starts at 100 and a win pays at least 5 trophies, so 95 is just enough to
    // make tier 1 certain.
    save.trophies = save.playerStats.totalTrophiesEarned = 95;
    save.playerStats.bestStreak = 1;
    StartReady({"DOG", "CAT", "TOP", "PAN"});
    play.ClickRevealLetter();  // CA: a hint that leaves a letter to type
    Keys(u"T");
    Enter();
    Solve("TOP");
    play.ClickRevealWord();
    // The payout is drawn at random, so it is read from the run; popup, save, statistics and quest
    // must all agree with it.
    const int32_t trophies = play.Run().Result().payout.trophies;
    EXPECT_EQ(winTrophies.GetText(), "+" + std::to_string(trophies));
    EXPECT_EQ(save.trophies, 95 + trophies);
    EXPECT_EQ(ranks.GetCurrentRankTierIndex(), 1);
    const PlayerStats& p = save.playerStats;
    EXPECT_EQ(p.totalTrophiesEarned, 95 + trophies);
    // CAT, TOP and PAN count, the one revealed by the word hint included; the same three beat the
    // stored best streak of 1.
    EXPECT_EQ(p.totalWordsSolved, 3);
    EXPECT_EQ(p.bestStreak, 3);
    EXPECT_EQ(p.totalLevelsCompleted, 1);
    const std::vector<int32_t> progress = {Progress(Types[0]), Progress(Types[1]), Progress(Types[2]),
                                           Progress(Types[3]), Progress(Types[4])};
    EXPECT_EQ(progress, (std::vector<int32_t>{1, trophies, 1, 1, 1}));
}

TEST_F(PlayResultsReporterTest, OnlyAWholePlayWithoutAWrongWordCountsAsWonWithoutMistakes) {
    const std::vector<std::string> words = {"SOARE", "LUNA", "MARE", "MAL"};
    struct Case {
        int resumeRow;
        int wrongRow;
        int32_t flawless;
    };
    const Case cases[] = {{0, 0, 1}, {0, 1, 0}, {0, 3, 0}, {2, 0, 0}};
    int32_t expected = 0, wins = 0;
    // Quest progress carries over from one play to the next, so the expected values are running
    // totals.
    for (const Case& c : cases) {
        save.languagesProgress.back().inProgressRowIndex = c.resumeRow;
        StartReady(words, c.resumeRow, 1);
        PlayRows(words, c.resumeRow ? c.resumeRow : 1, c.wrongRow);
        expected += c.flawless;
        EXPECT_EQ(Progress(QuestType::WinWithoutMistakes), expected) << c.resumeRow << " " << c.wrongRow;
        EXPECT_EQ(Progress(QuestType::WinLevels), ++wins);
    }
    EXPECT_EQ(save.playerStats.totalLevelsCompleted, 4);
    // Resuming at row 2 leaves just rows 2 and 3 to solve, hence the final 2; wrong words add
    // nothing.
    EXPECT_EQ(save.playerStats.totalWordsSolved, 3 + 3 + 3 + 2);
}

}  // namespace
}  // namespace tavrin
