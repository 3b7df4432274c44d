#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "game/economy/QuestDefinition.h"

namespace tavrin {

// The designers' quest pool, "Config/quests.json":
// {"questsPerDay": 3, "pool": [{"id": "...", "type": "WinLevels", "target": 3,
//                               "reward": {"type": "Coins", "amount": 150}}, ...]}
struct DailyQuestConfig {
    static constexpr std::string_view ResourcePath = "Config/quests";

    int32_t questsPerDay = 3;
    DailyQuestPool questPool;

    static DailyQuestConfig Defaults();
    // None, with the entry at fault in `error`, unless every entry is complete; ids must be unique.
    static std::optional<DailyQuestConfig> Parse(std::string_view json, std::string& error);
    static DailyQuestConfig Load();
};

}  // namespace tavrin
