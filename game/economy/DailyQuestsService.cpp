/*
 * Keeps the day's quests in the save record and pairs each saved state with its pool definition by
 * id. Init supplies the record and ends in the day check, so questPool and questsPerDay must be
 * filled before it. Progress and claims change the saved states in place and mark the save dirty;
 * claims also pay through the wallet.
 */
#include "game/economy/DailyQuestsService.h"

#include <string>

#include "engine/core/UtcClock.h"
#include "game/core/SaveData.h"
#include "game/core/SaveManager.h"
#include "game/economy/QuestDraw.h"
#include "game/economy/Reward.h"

namespace tavrin {

void DailyQuestsService::Init(SaveData& data, WalletService* walletService) {
    _data = &data;
    _walletService = walletService;
    EnsureTodayQuests();
}

void DailyQuestsService::EnsureTodayQuests() {
    if (!_data) return;
    const std::string today = UtcClock::DateText(UtcClock::Now());
    // The dates are compared for equality only, so a clock set back also starts a new day. An
    // empty list is redrawn even on the same date.
    if (_data->dailyQuestDateUtc != today || _data->dailyQuests.empty()) StartNewDay(today);
    // Runs even when the day is unchanged, because a loaded save brings states but no cache.
    // References to elements of TodayDefinitions do not survive this call.
    RebuildDefinitionCache();
}

// Drops the old day's progress and claims; the draw depends only on the date key and the pool.
void DailyQuestsService::StartNewDay(const std::string& dateKey) {
    _data->dailyQuestDateUtc = dateKey;
    _data->dailyQuests.clear();
    const int poolSize = static_cast<int>(questPool.pool.size());
    for (const int index : DrawQuestIndices(dateKey, poolSize, questsPerDay))
        _data->dailyQuests.push_back(QuestState{questPool.pool[static_cast<size_t>(index)].id, 0, false});
    MarkSaveDirty();
}

void DailyQuestsService::RebuildDefinitionCache() {
    _todayDefs.clear();
    // A quest dropped from the pool keeps its saved state but gets no entry here, so positions in
    // _todayDefs and dailyQuests can differ; match them by id.
    for (const QuestState& state : _data->dailyQuests)
        if (const QuestDefinition* def = FindDef(state.questId)) _todayDefs.push_back(*def);
}

const QuestDefinition* DailyQuestsService::FindDef(std::string_view id) const {
    for (const QuestDefinition& def : questPool.pool)
        if (def.id == id) return &def;
    return nullptr;
}

QuestState* DailyQuestsService::GetState(std::string_view questId) const {
    if (!_data) return nullptr;
    for (QuestState& state : _data->dailyQuests)
        if (state.questId == questId) return &state;
    return nullptr;
}

// Runs the day check first, so progress made after a UTC midnight lands in the new day's set.
void DailyQuestsService::AddProgress(QuestType type, int32_t amount) {
    if (amount <= 0 || !_data) return;
    EnsureTodayQuests();
    bool changed = false;
    for (QuestState& state : _data->dailyQuests) {
        const QuestDefinition* def = state.claimed ? nullptr : FindDef(state.questId);
        if (!def || def->type != type) continue;
        const int32_t progress = AdvancedProgress(state.progress, amount, def->target);
        changed = changed || progress != state.progress;
        state.progress = progress;
    }
    if (changed) MarkSaveDirty();
}

bool DailyQuestsService::CanClaim(std::string_view questId) const {
    const QuestState* state = GetState(questId);
    const QuestDefinition* def = state ? FindDef(questId) : nullptr;
    return def && !state->claimed && state->progress >= def->target;
}

bool DailyQuestsService::Claim(std::string_view questId) {
    // A true result also proves that GetState and FindDef find this id, which the unchecked
    // dereferences below rely on.
    if (!CanClaim(questId)) return false;
    // Set before paying, so a second claim made from inside the grant or an OnQuestCompleted
    // listener fails CanClaim.
    GetState(questId)->claimed = true;
    const QuestDefinition& def = *FindDef(questId);
    if (def.reward.amount > 0) RewardExtensions::Grant(def.reward, _walletService);
    OnQuestCompleted.Invoke();
    MarkSaveDirty();
    return true;
}

void DailyQuestsService::MarkSaveDirty() {
    if (SaveManager::I) SaveManager::I->MarkDirty();
}

}  // namespace tavrin
