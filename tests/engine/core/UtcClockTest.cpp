/*
 * The tests check conversion between calendar dates, ISO text and ticks, and the pinning of the
 * clock. One tick is 100 ns, counted from the start of year 1, so whole days and fractions of a
 * second can be compared as exact integers.
 */
#include <gtest/gtest.h>

#include "engine/core/UtcClock.h"

namespace tavrin {
namespace {

TEST(UtcClock, TicksMatchTheCalendar) {
    // 2026-12-24T00:00:00Z in 100 ns ticks since year 1.
    const UtcTicks t = UtcClock::FromDate({2026, 12, 24});
    EXPECT_EQ(t, 639336672000000000LL);
    EXPECT_EQ(UtcClock::DateText(t), "2026-12-24");
    // 12345 ticks are 0.0012345 s, which needs seven decimals to be written without loss.
    EXPECT_EQ(UtcClock::IsoText(t + 12345), "2026-12-24T00:00:00.0012345Z");
    // The Unix epoch, 1970-01-01, expressed in ticks since year 1.
    EXPECT_EQ(UtcClock::FromUnixSeconds(0), 621355968000000000LL);
}

TEST(UtcClock, ParsesIsoForms) {
    const UtcTicks day = UtcClock::FromDate({2024, 2, 29});
    EXPECT_EQ(UtcClock::ParseIso("2024-02-29"), day);
    EXPECT_EQ(UtcClock::ParseIso("2024-02-29T10:30Z"), day + (10 * 3600 + 30 * 60) * UtcClock::TicksPerSecond);
    EXPECT_EQ(UtcClock::ParseIso("2024-02-29T00:00:01.5Z"), day + 15'000'000);
    EXPECT_FALSE(UtcClock::ParseIso("2024-13-01"));
    EXPECT_FALSE(UtcClock::ParseIso("yesterday"));
    EXPECT_FALSE(UtcClock::ParseIso("2024-02-29T25:00Z"));
}

TEST(UtcClock, RefusesDaysTheCalendarDoesNotHave) {
    // 2100 is no leap year, because it divides by 100 but not by 400; 2000 divides by 400 and
    // keeps its 29 February. Year 0 lies before the first tick.
    for (const char* text : {"2026-02-31T00:00:00Z", "2025-02-29", "2100-02-29", "2026-04-31", "2026-00-10",
                             "0000-01-01T00:00:00Z", "0000-12-31"})
        EXPECT_FALSE(UtcClock::ParseIso(text)) << text;
    EXPECT_EQ(UtcClock::ParseIso("2000-02-29"), UtcClock::FromDate({2000, 2, 29}));
    EXPECT_EQ(UtcClock::ParseIso("0001-01-01T00:00:00Z"), 0);
    EXPECT_EQ(UtcClock::ParseIso("9999-12-31T23:59:59.9999999Z"), UtcClock::MaxTicks);
    // The last valid tick is the one just before year 10000 begins.
    EXPECT_EQ(UtcClock::MaxTicks, UtcClock::FromDate({10000, 1, 1}) - 1);
}

TEST(UtcClock, PinnedClockMovesOnlyWhenAdvanced) {
    UtcClock::Set(1000);
    EXPECT_EQ(UtcClock::Now(), 1000);
    UtcClock::Advance(UtcClock::TicksPerDay);
    EXPECT_EQ(UtcClock::Now(), 1000 + UtcClock::TicksPerDay);
    // The pinned time is static state, so without this call it would stay in force for tests that
    // run later in the same process.
    UtcClock::UseSystem();
    EXPECT_GT(UtcClock::Now(), UtcClock::FromDate({2020, 1, 1}));
}

}  // namespace
}  // namespace tavrin
