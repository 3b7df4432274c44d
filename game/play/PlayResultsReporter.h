#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "game/play/LevelRun.h"

namespace tavrin {

class DailyQuestsService;
class PlayerStatsService;
class RankService;
class TavrinManager;

// Hands what a play produced to the services that count it: statistics for words, streaks and wins,
// trophies to the ranks, progress to today's quests, and the analytics events. Every figure comes from the
// level run the play screen reports, never from a label.
class PlayResultsReporter final : public Component {
public:
    void SetPlayerStatsService(PlayerStatsService* service) { _playerStatsService = service; }
    void SetRankService(RankService* service) { _rankService = service; }
    void SetDailyQuestsService(DailyQuestsService* service) { _dailyQuestsService = service; }
    // Listens to the play screen for as long as both live.
    void Attach(TavrinManager& play);

    void OnLevelStarted(const LevelRun& run);
    void OnWordSolved(const LevelRun& run);
    void OnHintUsed(HintKind kind, const LevelRun& run);
    void OnLevelWon(const LevelRun& run);

protected:
    void Start() override;
    // Before any object of the scene is freed, so the play screen's events are still there to leave.
    void OnDestroy() override;

private:
    PlayerStatsService* _playerStatsService = nullptr;
    RankService* _rankService = nullptr;
    DailyQuestsService* _dailyQuestsService = nullptr;
    ScopedConnection<const LevelRun&> _started;
    ScopedConnection<const LevelRun&> _solved;
    ScopedConnection<HintKind, const LevelRun&> _hinted;
    ScopedConnection<const LevelRun&> _won;
};

}  // namespace tavrin
