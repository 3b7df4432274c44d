/*
 * Checks the command line parser on good and bad argument lists, then runs the app's entry point
 * once to see that a parse error turns into an exit status and a message on stderr.
 */
#include <gtest/gtest.h>

#include "app/App.h"
#include "app/CommandLine.h"

namespace tavrin {
namespace {

// Reports a parse error as a test failure and returns default options, because std::get on the
// wrong alternative would throw.
CommandLineOptions Ok(std::vector<std::string> args) {
    auto r = ParseCommandLine(args);
    EXPECT_TRUE(std::holds_alternative<CommandLineOptions>(r));
    return std::holds_alternative<CommandLineOptions>(r) ? std::get<CommandLineOptions>(r) : CommandLineOptions{};
}

TEST(CommandLine, ParsesEveryOption) {
    auto o = Ok({"--headless", "--data-dir", "/tmp/d", "--assets=/a", "--now", "2026-12-24T08:00:00Z", "--frames",
                 "60", "--script", "s.tvs", "--screenshot", "out.png"});
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.dataDir, "/tmp/d");
    EXPECT_EQ(o.assetsDir, "/a");
    // Midnight of the date plus 8 x 3600 = 28,800 seconds in ticks.
    EXPECT_EQ(o.now, UtcClock::FromDate({2026, 12, 24}) + 8LL * 3600 * UtcClock::TicksPerSecond);
    EXPECT_EQ(o.frames, 60);
    EXPECT_EQ(o.script, "s.tvs");
    EXPECT_EQ(o.screenshot, "out.png");
}

TEST(CommandLine, RejectsBadInput) {
    // Some entries have the right shape and a wrong value: 31 February is no date, and year 0000
    // lies before year 1.
    const std::vector<std::vector<std::string>> bad = {
        {"--fly"}, {"--frames"}, {"--frames", "ten"}, {"--frames", "-3"}, {"--now", "tomorrow"},
        {"--screenshot", "out.jpg"}, {"--headless=yes"}, {"extra"}, {"--now", "2026-02-31T00:00:00Z"},
        {"--now", "0000-01-01T00:00:00Z"},
    };
    for (const auto& args : bad) {
        auto r = ParseCommandLine(args);
        EXPECT_TRUE(std::holds_alternative<CommandLineError>(r)) << args[0];
    }
}

TEST(CommandLine, ImpossibleDateEndsWithStatusTwo) {
    char program[] = "tavrin", option[] = "--now", date[] = "2026-02-31T00:00:00Z";
    // Laid out as main receives it: writable strings and a closing null pointer that the count of
    // 3 leaves out.
    char* argv[] = {program, option, date, nullptr};
    testing::internal::CaptureStderr();
    EXPECT_EQ(RunApp(3, argv), 2);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("--now expects a UTC date and time"), std::string::npos) << err;
    EXPECT_NE(err.find(UsageLine), std::string::npos) << err;
}

}  // namespace
}  // namespace tavrin
