#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tavrin {

// 100-nanosecond ticks since 0001-01-01T00:00:00Z, the unit of the save file's timestamps.
using UtcTicks = int64_t;

struct UtcDate {
    int year = 1, month = 1, day = 1;
    bool operator==(const UtcDate&) const = default;
};

// The UTC wall clock of the daily systems. It follows the system clock unless a test or the command line
// pins it; moving it keeps the offset for the rest of the run.
class UtcClock {
public:
    static constexpr UtcTicks TicksPerSecond = 10'000'000;
    static constexpr UtcTicks TicksPerDay = TicksPerSecond * 86400;
    // The last tick of 9999-12-31; dates run from year 1 to 9999, four digits each.
    static constexpr UtcTicks MaxTicks = 3'155'378'975'999'999'999;

    static UtcTicks Now();
    static void Set(UtcTicks ticks);   // pins the clock to this instant (it then stands still)
    static void Advance(UtcTicks delta);
    static void UseSystem();

    static UtcTicks FromUnixSeconds(int64_t seconds);
    static UtcTicks FromDate(UtcDate date);
    static UtcDate ToDate(UtcTicks ticks);
    static std::string DateText(UtcTicks ticks);            // yyyy-MM-dd
    static std::string IsoText(UtcTicks ticks);             // yyyy-MM-ddTHH:mm:ss.fffffffZ
    // Accepts yyyy-MM-dd, yyyy-MM-ddTHH:mm[:ss[.fffffff]][Z] for real calendar days from year 1.
    static std::optional<UtcTicks> ParseIso(std::string_view text);
};

}  // namespace tavrin
