/*
 * Fills the profile panel from two services: statistics for the name, dates and counts, ranks for
 * the rank name and badge. After the first draw on enable, a single subscription to statistics
 * changes drives the redraws, and disabling ends it. Labels left null are skipped.
 */
#include "game/progression/PlayerProfileUI.h"

#include <string>

#include "engine/core/UtcClock.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/SaveData.h"
#include "game/progression/CreationDate.h"
#include "game/progression/PlayerStatsService.h"
#include "game/progression/RankService.h"

namespace tavrin {
namespace {
void Show(Text* label, const std::string& text) {
    if (label) label->SetText(text);
}
}  // namespace

void PlayerProfileUI::OnEnable() {
    if (!_playerStatsService) return;
    _statsChanged = ScopedConnection<>(_playerStatsService->OnPlayerStatsChanged, [this] { Refresh(); });
    Refresh();
}

void PlayerProfileUI::OnDisable() { _statsChanged.Reset(); }

void PlayerProfileUI::Refresh() {
    if (!_playerStatsService) return;
    const PlayerStats& stats = _playerStatsService->GetPlayerStats();
    Show(playerNameText, stats.playerName);
    Show(accountCreationDateText, FormatCreationDate(stats.accountCreationAtTicks, CurrentMonthNames()));
    Show(levelsCompletedText, std::to_string(stats.totalLevelsCompleted));
    Show(wordsSolvedText, std::to_string(stats.totalWordsSolved));
    Show(questsCompletedText, std::to_string(stats.totalQuestsCompleted));
    Show(trophiesEarnedText, std::to_string(stats.totalTrophiesEarned));
    // Taken from the clock at redraw time, so the figure stands still until the next redraw.
    Show(daysSinceCreationText, std::to_string(DaysSinceCreation(stats.accountCreationAtTicks, UtcClock::Now())));
    RefreshRank();
    Show(bestStreakText, std::to_string(stats.bestStreak));
}

void PlayerProfileUI::RefreshRank() {
    // Without a rank service the rank parts keep what they showed. RankService::AddTrophies raises
    // the trophies before it records the statistic, so the redraw that follows already sees the
    // new rank.
    if (!_rankService) return;
    const RankUIData rank = _rankService->GetRankUIData();
    Show(playerRankText, rank.Name);
    if (rankIconImage) rankIconImage->SetSprite(rank.Icon);
}

}  // namespace tavrin
