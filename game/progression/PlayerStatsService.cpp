/*
 * Writes a player's statistics, name and avatar straight into the save record, then flags the save
 * and tells listeners, which read the new values back through GetPlayerStats. Until Init supplies
 * the record, changes are dropped.
 */
#include "game/progression/PlayerStatsService.h"

#include "game/core/SaturatingMath.h"
#include "game/core/SaveData.h"
#include "game/core/SaveManager.h"
#include "game/progression/AvatarConfig.h"
#include "game/services/AnalyticsService.h"

namespace tavrin {

void PlayerStatsService::Init(SaveData& saveData) {
    // Keeps the address, not a copy, so the save data must outlive its use here.
    _saveData = &saveData;
    // Pictures set earlier win, and a repeated Init does not load them again.
    if (_avatarsOptions.empty()) _avatarsOptions = AvatarConfig::LoadSprites(AvatarConfig::Load());
}

const PlayerStats& PlayerStatsService::GetPlayerStats() const {
    // Static, so the returned reference stays valid after the call.
    static const PlayerStats none;
    return _saveData ? _saveData->playerStats : none;
}

void PlayerStatsService::RecordLevelCompleted() { Add(&PlayerStats::totalLevelsCompleted, 1); }
void PlayerStatsService::RecordWordsSolved(int32_t count) { Add(&PlayerStats::totalWordsSolved, count); }
void PlayerStatsService::RecordTrophiesEarned(int32_t count) { Add(&PlayerStats::totalTrophiesEarned, count); }

void PlayerStatsService::RecordQuestCompleted() {
    AnalyticsService::LogEvent("quest_completed");
    Add(&PlayerStats::totalQuestsCompleted, 1);
}

void PlayerStatsService::RecordStreak(int32_t streak) {
    // An equal streak returns here too: 7 against a best of 7 fires nothing.
    if (!_saveData || streak <= _saveData->playerStats.bestStreak) return;
    _saveData->playerStats.bestStreak = streak;
    MarkDirty();
}

void PlayerStatsService::SetPlayerName(std::string playerName) {
    if (!_saveData) return;
    _saveData->playerStats.playerName = std::move(playerName);
    MarkDirty();
}

void PlayerStatsService::SetAvatarId(int32_t avatarId) {
    if (!_saveData) return;
    _saveData->playerStats.avatarId = avatarId;
    MarkDirty();
}

const Sprite* PlayerStatsService::GetAvatarSprite(int32_t avatarId) const {
    // The test for below 0 comes before the cast, which would turn -1 into a huge index.
    if (avatarId < 0 || avatarId >= GetAvatarOptionsCount()) return nullptr;
    return _avatarsOptions[static_cast<size_t>(avatarId)];
}

// The member pointer picks the counter, so all of them share the saturation and the notice. An
// amount of 0 still marks the save and fires.
void PlayerStatsService::Add(int32_t PlayerStats::*counter, int32_t amount) {
    if (!_saveData) return;
    int32_t& value = _saveData->playerStats.*counter;
    value = SaturatingAdd(value, amount);
    MarkDirty();
}

void PlayerStatsService::MarkDirty() {
    // Listeners are told even when there is no save manager.
    if (SaveManager::I) SaveManager::I->MarkDirty();
    OnPlayerStatsChanged.Invoke();
}

}  // namespace tavrin
