/*
 * Decides claims and streaks by comparing the starts of UTC days, so the time of day never
 * matters. CanClaim and StreakContinues both read the saved text through LastClaimDay, and
 * NextStreak and TodayIndex build on them. No state is held: callers pass in the clock reading and
 * the saved values.
 */
#include "game/economy/DailyRewardRules.h"

#include "game/core/SaturatingMath.h"

namespace tavrin {
namespace {
UtcTicks DayStart(UtcTicks ticks) { return UtcClock::FromDate(UtcClock::ToDate(ticks)); }
}  // namespace

std::optional<UtcTicks> DailyRewardRules::LastClaimDay(std::string_view lastClaim) {
    const std::optional<UtcTicks> parsed = lastClaim.empty() ? std::nullopt : UtcClock::ParseIso(lastClaim);
    if (!parsed) return std::nullopt;
    return DayStart(*parsed);
}

bool DailyRewardRules::CanClaim(std::string_view lastClaim, UtcTicks now) {
    const std::optional<UtcTicks> last = LastClaimDay(lastClaim);
    return !last || *last < DayStart(now);
}

bool DailyRewardRules::StreakContinues(std::string_view lastClaim, UtcTicks now) {
    const std::optional<UtcTicks> last = LastClaimDay(lastClaim);
    return last && *last == DayStart(now) - UtcClock::TicksPerDay;
}

int32_t DailyRewardRules::NextStreak(std::string_view lastClaim, int32_t streak, UtcTicks now) {
    if (!StreakContinues(lastClaim, now)) return 1;
    return SaturatingAdd(streak, 1);
}

int32_t DailyRewardRules::TodayIndex(std::string_view lastClaim, int32_t streak, UtcTicks now, int32_t cycleLength) {
    if (cycleLength <= 0) return 0;
    // Today's claim has already raised the streak, so step back one: streak 7 in a cycle of 7
    // gives index 6. The next day the same streak gives 7 % 7 = 0. Widening first keeps the
    // subtraction from overflowing at INT32_MIN.
    if (!CanClaim(lastClaim, now)) return CycleIndex(static_cast<int64_t>(streak) - 1, cycleLength);
    return StreakContinues(lastClaim, now) ? CycleIndex(streak, cycleLength) : 0;
}

int32_t DailyRewardRules::CycleIndex(int64_t position, int32_t cycleLength) {
    if (cycleLength <= 0) return 0;
    const int64_t index = position % cycleLength;
    // The remainder keeps the sign of the position: -1 % 7 is -1, which is moved up to 6.
    return static_cast<int32_t>(index < 0 ? index + cycleLength : index);
}

std::string DailyRewardRules::ClaimText(UtcTicks now) { return UtcClock::IsoText(DayStart(now)); }

}  // namespace tavrin
