/*
 * Checks the analytics SDK that writes its events to a local file, one JSON object a line, and its
 * dependency check, which answers on another thread. The file test compares the whole text, so
 * field order, escaping and the time format are all part of what is fixed here.
 */
#include "platform/analytics/DesktopAnalyticsSdk.h"

#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <thread>

#include "engine/core/UtcClock.h"
#include "tests/support/TestSupport.h"

namespace tavrin {
namespace {

class DesktopAnalyticsSdkTest : public ::testing::Test {
protected:
    // UtcClock is shared by the whole process. It is pinned so that the time stamps can be
    // compared as text, and TearDown gives the system clock back to later tests.
    void SetUp() override { UtcClock::Set(*UtcClock::ParseIso("2026-12-24T08:00:00Z")); }
    void TearDown() override { UtcClock::UseSystem(); }
    test::TempDir dir;
};

// Five calls leave three lines: the event before collection is switched on and the property after
// it is switched off are dropped, not kept for later.
TEST_F(DesktopAnalyticsSdkTest, WritesOneJsonObjectALineOnlyWhileCollecting) {
    DesktopAnalyticsSdk sdk(dir.Path());
    const AnalyticsParameter params[] = {{"level_index", int64_t{0}}, {"words_count", int64_t{4}}};
    sdk.LogEvent("level_start", params);
    sdk.SetAnalyticsCollectionEnabled(true);
    sdk.LogEvent("level_start", params);
    const AnalyticsParameter hint[] = {{"hint_type", std::string("le\"tter")}};
    sdk.LogEvent("hint_used", hint);
    sdk.SetUserProperty("language", "ro");
    sdk.SetAnalyticsCollectionEnabled(false);
    sdk.SetUserProperty("language", "en");
    // Flushed per line: readable while the SDK still holds the file.
    EXPECT_EQ(test::ReadFile(sdk.FilePath()),
              "{\"t\":\"2026-12-24T08:00:00.0000000Z\",\"event\":\"level_start\","
              "\"params\":{\"level_index\":0,\"words_count\":4}}\n"
              "{\"t\":\"2026-12-24T08:00:00.0000000Z\",\"event\":\"hint_used\",\"params\":{\"hint_type\":\"le\\\"tter\"}}\n"
              "{\"t\":\"2026-12-24T08:00:00.0000000Z\",\"user_property\":{\"language\":\"ro\"}}\n");
}

TEST_F(DesktopAnalyticsSdkTest, ThreadedDependencyCheckAnswersOnAWorker) {
    DesktopAnalyticsSdk sdk(dir.Path() / "nested");
    // The future blocks until the callback has run, so no sleep is needed. A promise takes one
    // value only, so a second answer would throw.
    std::promise<std::pair<DependencyStatus, std::thread::id>> answer;
    sdk.CheckAndFixDependencies([&](DependencyStatus status) { answer.set_value({status, std::this_thread::get_id()}); });
    const auto [status, thread] = answer.get_future().get();
    EXPECT_EQ(status, DependencyStatus::Available);
    EXPECT_NE(thread, std::this_thread::get_id());
}

TEST_F(DesktopAnalyticsSdkTest, ThreadedDependencyCheckFailsWhereNoFileCanBeMade) {
    test::WriteFile(dir.Path() / "file", "x");  // a file where the folder should be
    // The path names a regular file, so no folder can be made there and the check must say
    // Unavailable.
    DesktopAnalyticsSdk sdk(dir.Path() / "file");
    std::promise<DependencyStatus> answer;
    sdk.CheckAndFixDependencies([&](DependencyStatus status) { answer.set_value(status); });
    EXPECT_EQ(answer.get_future().get(), DependencyStatus::Unavailable);
}

}  // namespace
}  // namespace tavrin
