/*
 * Describes daily quests as plain data: each has a type, a target and a reward, and a pool
 * collects them.
 */
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/economy/Reward.h"

namespace tavrin {

enum class QuestType : int32_t {
    WinLevels = 0,
    UseLetterHint = 1,
    UseWordHint = 2,
    EarnTrophies = 3,
    WatchAds = 4,
    WinWithoutMistakes = 5,
};

// Also the middle of the string keys: quest_WinLevels_title, quest_WinLevels_desc.
std::string_view QuestTypeName(QuestType type);
// The match is exact and case-sensitive; an unknown name gives none.
std::optional<QuestType> ParseQuestType(std::string_view name);

struct QuestDefinition {
    std::string id;
    QuestType type = QuestType::WinLevels;
    int32_t target = 1;
    Reward reward;
    bool operator==(const QuestDefinition&) const = default;
};

struct DailyQuestPool {
    // Order matters: a day's draw yields indices, so reordering the entries changes which quests a
    // date gives.
    std::vector<QuestDefinition> pool;
};

}  // namespace tavrin
