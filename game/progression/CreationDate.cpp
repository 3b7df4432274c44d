/*
 * Turns the account creation ticks into display text and a day count, with ticks 0 standing for no
 * date.
 */
#include "game/progression/CreationDate.h"

#include <cstdio>

#include "game/localization/LocalizationService.h"

namespace tavrin {

std::string FormatCreationDate(UtcTicks creationTicks, const MonthNames& months) {
    if (creationTicks == 0) return "N/A";
    const UtcDate date = UtcClock::ToDate(creationTicks);
    char tail[16];
    std::snprintf(tail, sizeof tail, " %02d, %04d", date.day, date.year);
    // Months count from 1 and the array from 0: March, month 3, reads months[2].
    return months[static_cast<size_t>(date.month - 1)] + tail;
}

int64_t DaysSinceCreation(UtcTicks creationTicks, UtcTicks now) {
    int64_t elapsed = 0;
    if (creationTicks == 0 || __builtin_sub_overflow(now, creationTicks, &elapsed)) return 0;  // damaged ticks
    // Division truncates toward zero: 1.9 days give 1, and a creation time half a day ahead of now
    // gives 0.
    return elapsed / UtcClock::TicksPerDay;
}

MonthNames CurrentMonthNames() {
    MonthNames names = {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    if (!LocalizationService::I) return names;
    for (size_t i = 0; i < names.size(); ++i) {
        const std::string key = "month_short_" + std::to_string(i + 1);
        std::string text = LocalizationService::I->Get(key);
        // "#" plus the key is taken as no translation; that month alone stays English.
        if (text != "#" + key) names[i] = std::move(text);
    }
    return names;
}

}  // namespace tavrin
