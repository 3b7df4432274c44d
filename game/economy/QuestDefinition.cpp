/*
 * Converts quest types to names and back by scanning one shared table, so the two directions
 * cannot disagree.
 */
#include "game/economy/QuestDefinition.h"

#include <array>
#include <utility>

namespace tavrin {
namespace {
// A new quest type needs a row here and a larger array size. Without a row its name comes back
// empty and its text does not parse.
constexpr std::array<std::pair<QuestType, std::string_view>, 6> Names = {{
    {QuestType::WinLevels, "WinLevels"},
    {QuestType::UseLetterHint, "UseLetterHint"},
    {QuestType::UseWordHint, "UseWordHint"},
    {QuestType::EarnTrophies, "EarnTrophies"},
    {QuestType::WatchAds, "WatchAds"},
    {QuestType::WinWithoutMistakes, "WinWithoutMistakes"},
}};
}  // namespace

std::string_view QuestTypeName(QuestType type) {
    for (const auto& [value, name] : Names)
        if (value == type) return name;
    return "";
}

std::optional<QuestType> ParseQuestType(std::string_view name) {
    for (const auto& [value, text] : Names)
        if (text == name) return value;
    return std::nullopt;
}

}  // namespace tavrin
