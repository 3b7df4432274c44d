#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

namespace tavrin {

// FNV-1a over the key's bytes: the same date key gives the same seed on every device.
uint32_t QuestDateHash(std::string_view dateKey);

// The pool indices of a day's quests, in the order first drawn: min(questsPerDay, poolSize) distinct
// indices from a generator seeded with the date key's hash. Same key and pool size, same draw.
std::vector<int> DrawQuestIndices(std::string_view dateKey, int poolSize, int questsPerDay);

// Progress after adding `amount`: never past the target, and never wrapping.
int32_t AdvancedProgress(int32_t progress, int32_t amount, int32_t target);

}  // namespace tavrin
