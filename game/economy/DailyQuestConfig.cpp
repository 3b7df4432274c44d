/*
 * Builds the quest configuration from JSON or from a built-in pool. Read walks the root and hands
 * each pool entry to ReadQuest; both throw config::Error at the first fault, which the shared
 * loader catches, so a file is accepted whole or not at all. On failure Load gives Defaults, while
 * Parse gives none and the reason.
 */
#include "game/economy/DailyQuestConfig.h"

#include <functional>
#include <set>

#include "game/economy/ConfigJson.h"

namespace tavrin {
namespace {
using config::Json;

QuestDefinition ReadQuest(const Json& entry, const std::string& where) {
    QuestDefinition quest;
    quest.id = config::String(entry, "id", where);
    const std::string typeName = config::String(entry, "type", where);
    const std::optional<QuestType> type = ParseQuestType(typeName);
    if (!type) throw config::Error(config::Join(where, "type") + " \"" + typeName + "\" is not a quest type");
    quest.type = *type;
    // The minimum is 1, since a target of 0 would be claimable with no progress.
    quest.target = config::Int(entry, "target", where, 1);
    quest.reward = config::ReadReward(config::Field(entry, "reward", where), config::Join(where, "reward"));
    return quest;
}

DailyQuestConfig Read(const Json& root) {
    DailyQuestConfig result;
    result.questsPerDay = config::Int(root, "questsPerDay", "", 0);
    std::set<std::string> ids;
    const Json& pool = config::Array(root, "pool", "");
    for (size_t i = 0; i < pool.size(); ++i) {
        // Puts the position in error texts: a bad target in the fourth entry reads pool[3].target.
        const std::string where = config::Index("pool", i);
        QuestDefinition quest = ReadQuest(pool[i], where);
        // Saved progress is matched to its quest by id and the first match wins, so a repeated id
        // would leave the later quest out of reach.
        if (!ids.insert(quest.id).second) throw config::Error(where + ".id \"" + quest.id + "\" is used twice");
        result.questPool.pool.push_back(std::move(quest));
    }
    return result;
}

QuestDefinition Quest(std::string id, QuestType type, int32_t target, RewardType rewardType, int32_t amount) {
    return QuestDefinition{std::move(id), type, target, Reward{rewardType, amount}};
}
}  // namespace

DailyQuestConfig DailyQuestConfig::Defaults() {
    DailyQuestConfig defaults;
    // Only the pool is filled; questsPerDay keeps the 3 from its declaration.
    defaults.questPool.pool = {
        Quest("win_levels_3", QuestType::WinLevels, 3, RewardType::Coins, 150),
        Quest("flawless_1", QuestType::WinWithoutMistakes, 1, RewardType::Coins, 100),
        Quest("letter_hints_3", QuestType::UseLetterHint, 3, RewardType::Coins, 120),
        Quest("word_hints_1", QuestType::UseWordHint, 1, RewardType::HintLetters, 2),
        Quest("trophies_30", QuestType::EarnTrophies, 30, RewardType::Coins, 150),
    };
    return defaults;
}

std::optional<DailyQuestConfig> DailyQuestConfig::Parse(std::string_view json, std::string& error) {
    return config::ParseText<DailyQuestConfig>(json, Read, error);
}

DailyQuestConfig DailyQuestConfig::Load() { return config::Load<DailyQuestConfig>(ResourcePath, Read, Defaults()); }

}  // namespace tavrin
