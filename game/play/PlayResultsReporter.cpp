/*
 * Turns play events into calls on the statistics, rank, quest and analytics services. Attach ties
 * one handler to each event, and a handler reads its figures from the run it is given, storing
 * nothing itself. Each service pointer is tested before use, so a missing one loses only its own
 * counts while the others and analytics still get theirs.
 */
#include "game/play/PlayResultsReporter.h"

#include "game/core/SceneReferences.h"
#include "game/economy/DailyQuestsService.h"
#include "game/play/TavrinManager.h"
#include "game/progression/PlayerStatsService.h"
#include "game/progression/RankService.h"
#include "game/services/AnalyticsService.h"

namespace tavrin {

void PlayResultsReporter::Attach(TavrinManager& play) {
    _started = {play.OnLevelStarted, [this](const LevelRun& run) { OnLevelStarted(run); }};
    _solved = {play.OnWordSolved, [this](const LevelRun& run) { OnWordSolved(run); }};
    _hinted = {play.OnHintUsed, [this](HintKind kind, const LevelRun& run) { OnHintUsed(kind, run); }};
    _won = {play.OnLevelWon, [this](const LevelRun& run) { OnLevelWon(run); }};
}

void PlayResultsReporter::Start() {
    // This only reports what is unset; the component keeps working without it.
    ReportMissingReferences(*this, "PlayResultsReporter",
                            {{"_playerStatsService", _playerStatsService != nullptr},
                             {"_rankService", _rankService != nullptr},
                             {"_dailyQuestsService", _dailyQuestsService != nullptr}});
}

void PlayResultsReporter::OnDestroy() {
    _started.Reset();
    _solved.Reset();
    _hinted.Reset();
    _won.Reset();
}

void PlayResultsReporter::OnLevelStarted(const LevelRun& run) {
    AnalyticsService::LogLevelStart(run.Result().levelIndex, run.Result().wordCount);
}

void PlayResultsReporter::OnWordSolved(const LevelRun& run) {
    if (!_playerStatsService) return;
    _playerStatsService->RecordWordsSolved(1);
    // Words are sent as an increment of one, but the streak as its current length, which falls
    // back to zero after a wrong word.
    _playerStatsService->RecordStreak(run.StreakCount());
}

// A letter hint that finished its word never gets here: it counted as that word's submission.
void PlayResultsReporter::OnHintUsed(HintKind kind, const LevelRun& run) {
    const bool letter = kind == HintKind::Letter;
    const QuestType quest = letter ? QuestType::UseLetterHint : QuestType::UseWordHint;
    if (_dailyQuestsService) _dailyQuestsService->AddProgress(quest, 1);
    AnalyticsService::LogHintUsed(letter ? "letter" : "word", run.Result().levelIndex);
}

// The trophies are the ones the win popup shows; the coins were paid by the play screen with the same draw.
void PlayResultsReporter::OnLevelWon(const LevelRun& run) {
    const LevelResult& result = run.Result();
    if (_playerStatsService) _playerStatsService->RecordLevelCompleted();
    // The payout is drawn inside LevelRun when the last row is solved and stays zero before that,
    // so this handler depends on the event coming after the win.
    if (_rankService) _rankService->AddTrophies(result.payout.trophies);
    if (_dailyQuestsService) {
        _dailyQuestsService->AddProgress(QuestType::WinLevels, 1);
        _dailyQuestsService->AddProgress(QuestType::EarnTrophies, result.payout.trophies);
        // A faultless win advances both win quests, since WinLevels was already counted above.
        if (result.wonWithoutMistakes) _dailyQuestsService->AddProgress(QuestType::WinWithoutMistakes, 1);
    }
    AnalyticsService::LogLevelComplete(result.levelIndex);
}

}  // namespace tavrin
