#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "engine/core/UtcClock.h"

namespace tavrin {

using MonthNames = std::array<std::string, 12>;

// "MMM dd, yyyy" with the given abbreviations, or "N/A" for ticks 0.
std::string FormatCreationDate(UtcTicks creationTicks, const MonthNames& months);
// Whole days (truncated) from creation to now; 0 for ticks 0.
int64_t DaysSinceCreation(UtcTicks creationTicks, UtcTicks now);
// The abbreviations of the current language ("month_short_1" .. "month_short_12"), English without one.
MonthNames CurrentMonthNames();

}  // namespace tavrin
