/*
 * Supplies the current UTC time and converts between ticks, calendar dates and ISO text. Ticks are
 * 100-nanosecond steps counted from 0001-01-01, and conversions pass through whole days relative
 * to 1970-01-01. The clock's state sits in the current EngineContext: an optional pinned time plus
 * an offset, reached only through WithUtc. Formatting and parsing use the same seven-digit
 * fraction, so IsoText output for years 1 to 9999 parses back to the same ticks.
 */
#include "engine/core/UtcClock.h"

#include <chrono>
#include <cstdio>

#include "engine/core/EngineContext.h"

namespace tavrin {
namespace {
constexpr int64_t UnixEpochDays = 719162;  // days from 0001-01-01 to 1970-01-01

// Howard Hinnant's civil-date algorithms, on days since 1970-01-01.
int64_t DaysFromCivil(int y, unsigned m, unsigned d) {
    // Years are counted from March, so January and February belong to the year before and the leap
    // day comes last.
    y -= m <= 2;
    // Rounds towards minus infinity, where plain division would round negative years towards zero.
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // For 1970-01-01 the year becomes 1969, so era = 4, yoe = 369, doy = 306 and doe = 135080; 4 *
    // 146097 + 135080 - 719468 = 0.
    return era * 146097 + static_cast<int64_t>(doe) - 719468;
}

UtcDate CivilFromDays(int64_t z) {
    // Moves the origin to 1 March of year 0, the start of a 400-year era.
    z += 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    // Takes the leap days out of the day count before dividing by 365; otherwise the last days of
    // an era's later years would spill into the following year.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t y = static_cast<int64_t>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    const unsigned d = doy - (153 * mp + 2) / 5 + 1;
    // mp counts from March = 0, so 9 is December and 10 is January, which belongs to the next
    // calendar year.
    const unsigned m = mp < 10 ? mp + 3 : mp - 9;
    return {static_cast<int>(y + (m <= 2)), static_cast<int>(m), static_cast<int>(d)};
}

UtcTicks SystemNow() {
    using namespace std::chrono;
    const auto since = duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
    // One microsecond is ten ticks, so the last fraction digit of an unadjusted system time is 0.
    return UnixEpochDays * UtcClock::TicksPerDay + since * 10;
}

int DaysInMonth(int year, int month) {
    static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // Century years are leap only when divisible by 400: 2000 is, 1900 is not.
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : days[month - 1];
}

// Reads exactly count digits, with no sign or spaces. On failure out may hold a partial value, so
// it must not be used.
bool Digits(std::string_view s, size_t pos, size_t count, int& out) {
    if (pos + count > s.size()) return false;
    out = 0;
    for (size_t i = pos; i < pos + count; ++i) {
        if (s[i] < '0' || s[i] > '9') return false;
        out = out * 10 + (s[i] - '0');
    }
    return true;
}
}  // namespace

UtcTicks UtcClock::Now() {
    // The offset applies to pinned and system time alike, so Advance works in both modes.
    return EngineContext::Current().WithUtc(
        [](const EngineContext::UtcState& utc) { return (utc.pinned ? *utc.pinned : SystemNow()) + utc.offset; });
}

void UtcClock::Set(UtcTicks ticks) {
    // Replaces the offset too, so Now returns exactly these ticks until the next Advance.
    EngineContext::Current().WithUtc([&](EngineContext::UtcState& utc) { utc = {ticks, 0}; });
}

void UtcClock::Advance(UtcTicks delta) {
    EngineContext::Current().WithUtc([&](EngineContext::UtcState& utc) { utc.offset += delta; });
}

void UtcClock::UseSystem() {
    EngineContext::Current().WithUtc([](EngineContext::UtcState& utc) { utc = {}; });
}

// Unix second 0 maps to 719162 * 86400 = 62135596800 seconds after 0001-01-01.
UtcTicks UtcClock::FromUnixSeconds(int64_t seconds) { return (UnixEpochDays * 86400 + seconds) * TicksPerSecond; }

UtcTicks UtcClock::FromDate(UtcDate date) {
    return (DaysFromCivil(date.year, static_cast<unsigned>(date.month), static_cast<unsigned>(date.day)) +
            UnixEpochDays) * TicksPerDay;
}

UtcDate UtcClock::ToDate(UtcTicks ticks) {
    int64_t days = ticks / TicksPerDay;
    // Division truncates towards zero; this turns it into a floor, so tick -1 falls on the day
    // before 0001-01-01 rather than on it.
    if (ticks % TicksPerDay < 0) --days;
    return CivilFromDays(days - UnixEpochDays);
}

std::string UtcClock::DateText(UtcTicks ticks) {
    const UtcDate d = ToDate(ticks);
    char buf[16];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d", d.year, d.month, d.day);
    return buf;
}

std::string UtcClock::IsoText(UtcTicks ticks) {
    const UtcDate d = ToDate(ticks);
    // Never negative, because ToDate rounds down to the start of the day.
    const UtcTicks inDay = ticks - FromDate(d);
    const int64_t seconds = inDay / TicksPerSecond;
    char buf[40];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02d.%07lldZ", d.year, d.month, d.day,
                  static_cast<int>(seconds / 3600), static_cast<int>(seconds / 60 % 60), static_cast<int>(seconds % 60),
                  static_cast<long long>(inDay % TicksPerSecond));
    return buf;
}

std::optional<UtcTicks> UtcClock::ParseIso(std::string_view s) {
    int y, mo, d;
    // The length test stands before the first index into s, so short input is rejected without
    // reading past its end.
    if (!Digits(s, 0, 4, y) || s.size() < 10 || s[4] != '-' || !Digits(s, 5, 2, mo) || s[7] != '-' ||
        !Digits(s, 8, 2, d))
        return std::nullopt;
    if (y < 1 || mo < 1 || mo > 12 || d < 1 || d > DaysInMonth(y, mo)) return std::nullopt;
    UtcTicks ticks = FromDate({y, mo, d});
    size_t pos = 10;
    // The time part is optional; a bare date means midnight. Seconds may be left out, and a
    // fraction is accepted only after seconds.
    if (pos < s.size() && (s[pos] == 'T' || s[pos] == ' ')) {
        int h, mi, sec = 0;
        if (!Digits(s, pos + 1, 2, h) || pos + 3 >= s.size() || s[pos + 3] != ':' || !Digits(s, pos + 4, 2, mi))
            return std::nullopt;
        if (h > 23 || mi > 59) return std::nullopt;
        pos += 6;
        if (pos < s.size() && s[pos] == ':') {
            if (!Digits(s, pos + 1, 2, sec) || sec > 59) return std::nullopt;
            pos += 3;
            if (pos < s.size() && s[pos] == '.') {
                ++pos;
                UtcTicks frac = 0;
                int n = 0;
                while (pos < s.size() && s[pos] >= '0' && s[pos] <= '9') {
                    // Digits past the seventh are finer than a tick and are dropped without
                    // rounding.
                    if (n < 7) frac = frac * 10 + (s[pos] - '0');
                    ++n;
                    ++pos;
                }
                if (n == 0) return std::nullopt;
                // Pads short fractions to seven digits: ".5" becomes 5000000 ticks, half a second.
                for (; n < 7; ++n) frac *= 10;
                ticks += frac;
            }
        }
        ticks += (static_cast<int64_t>(h) * 3600 + mi * 60 + sec) * TicksPerSecond;
    }
    if (pos < s.size() && s[pos] == 'Z') ++pos;
    // Anything left over fails the parse, so an offset such as "+02:00" is refused rather than
    // ignored.
    if (pos != s.size()) return std::nullopt;
    return ticks;
}

}  // namespace tavrin
