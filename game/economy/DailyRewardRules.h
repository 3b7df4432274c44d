#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/UtcClock.h"
#include "game/economy/Reward.h"

namespace tavrin {

// The daily reward streak on UTC calendar days. `lastClaim` is the saved text of the last claim's date;
// empty or unreadable text means no claim was ever made.
struct DailyRewardRules {
    static constexpr int32_t BonusIndex = 6;
    static constexpr Reward BonusLetters{RewardType::HintLetters, 6};
    static constexpr Reward BonusWords{RewardType::HintWords, 2};

    // The start of the UTC day of a saved claim, or none.
    static std::optional<UtcTicks> LastClaimDay(std::string_view lastClaim);
    // A claim dated today, or later (the clock was moved back), blocks claiming.
    static bool CanClaim(std::string_view lastClaim, UtcTicks now);
    // The last claim was exactly the UTC day before today's.
    static bool StreakContinues(std::string_view lastClaim, UtcTicks now);
    // The streak a claim now stores; it stops at INT32_MAX.
    static int32_t NextStreak(std::string_view lastClaim, int32_t streak, UtcTicks now);
    // The cycle index a claim now grants, or the one just claimed; 0 for an empty cycle.
    static int32_t TodayIndex(std::string_view lastClaim, int32_t streak, UtcTicks now, int32_t cycleLength);
    // A position in the cycle, never negative, even for a streak from a damaged save.
    static int32_t CycleIndex(int64_t position, int32_t cycleLength);
    // The saved form of today's date: yyyy-MM-ddT00:00:00.0000000Z.
    static std::string ClaimText(UtcTicks now);
};

}  // namespace tavrin
