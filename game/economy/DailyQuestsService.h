#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "game/economy/QuestDefinition.h"

namespace tavrin {

class WalletService;
struct QuestState;
struct SaveData;

// Today's quests, drawn from the pool once per UTC day; their progress and claims live in the save record.
class DailyQuestsService final : public Component {
public:
    DailyQuestPool questPool;
    int32_t questsPerDay = 3;

    // Fires once per successful claim, where the statistics count a completed quest (and log
    // "quest_completed"); app/ connects the statistics service here.
    Event<> OnQuestCompleted;

    // Called once at start-up, after the wallet; draws today's set at once when the UTC day changed.
    void Init(SaveData& data, WalletService* walletService);

    // The definitions of today's saved quests, in saved order; ids no longer in the pool are left out.
    const std::vector<QuestDefinition>& TodayDefinitions() const { return _todayDefs; }
    void EnsureTodayQuests();
    // The first saved state with that id, or none.
    QuestState* GetState(std::string_view questId) const;
    // Every unclaimed quest of the type advances, capped at its target.
    void AddProgress(QuestType type, int32_t amount);
    bool CanClaim(std::string_view questId) const;
    // Grants the reward once; false when the quest is not claimable.
    bool Claim(std::string_view questId);

private:
    void StartNewDay(const std::string& dateKey);
    void RebuildDefinitionCache();
    const QuestDefinition* FindDef(std::string_view id) const;
    static void MarkSaveDirty();

    SaveData* _data = nullptr;
    WalletService* _walletService = nullptr;
    std::vector<QuestDefinition> _todayDefs;
};

}  // namespace tavrin
