/*
 * Picks a day's quests repeatably: the date key is hashed into a seed, the seed drives a small
 * generator, and indices are drawn until enough distinct ones are found. Changing any of these
 * steps changes the quests a date gives.
 */
#include "game/economy/QuestDraw.h"

#include <algorithm>

#include "game/core/SaturatingMath.h"

namespace tavrin {
namespace {
// xorshift32 with unbiased bounded draws; written out so the sequence never depends on a library's
// distribution code.
class DrawSource {
public:
    // Xorshift can never leave a zero state, so a zero seed is replaced.
    explicit DrawSource(uint32_t seed) : _state(seed != 0 ? seed : 0x9E3779B9u) {}

    uint32_t Next() {
        _state ^= _state << 13;
        _state ^= _state >> 17;
        _state ^= _state << 5;
        return _state;
    }

    // Uniform in [0, bound), rejecting the uneven tail.
    int Below(int bound) {
        const uint32_t range = static_cast<uint32_t>(bound);
        // The largest multiple of range that fits: for range 10 it is 4294967290, and the six
        // values from there up are drawn again.
        const uint32_t limit = UINT32_MAX - UINT32_MAX % range;
        uint32_t value = Next();
        while (value >= limit) value = Next();
        return static_cast<int>(value % range);
    }

private:
    uint32_t _state;
};
}  // namespace

uint32_t QuestDateHash(std::string_view dateKey) {
    uint32_t hash = 2166136261u;
    for (const char c : dateKey) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 16777619u;
    }
    return hash;
}

std::vector<int> DrawQuestIndices(std::string_view dateKey, int poolSize, int questsPerDay) {
    std::vector<int> drawn;
    // A pool size of 0 or less gives a count of 0, so Below never divides by zero. The cap at
    // poolSize also lets the loop end, since distinct indices would otherwise run out.
    const int count = std::max(0, std::min(questsPerDay, poolSize));
    drawn.reserve(static_cast<size_t>(count));
    DrawSource source(QuestDateHash(dateKey));
    while (static_cast<int>(drawn.size()) < count) {
        const int index = source.Below(poolSize);
        if (std::find(drawn.begin(), drawn.end(), index) == drawn.end()) drawn.push_back(index);
    }
    return drawn;
}

int32_t AdvancedProgress(int32_t progress, int32_t amount, int32_t target) {
    return std::min(target, SaturatingAdd(progress, amount));
}

}  // namespace tavrin
