/*
 * Checks how events are held, sent or dropped around the SDK's dependency check. Initialize opens
 * the queue; a good answer sends the waiting events in order once collection is on, and a bad one
 * discards them. The answer counts only after the main-thread queue is drained. The service is
 * static, so the fixture resets it around each test and hands it a new SDK and queue.
 */
#include "game/services/AnalyticsService.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "engine/core/MainThreadExecutor.h"
#include "platform/analytics/RecordingAnalyticsSdk.h"

namespace tavrin {
namespace {

class AnalyticsServiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The reset comes first because static state outlives a test; the SDK and queue are set
        // after it.
        AnalyticsService::ResetForTests();
        AnalyticsService::SetSdk(&sdk);
        AnalyticsService::SetMainThread(&mainThread);
    }
    // Runs while sdk and mainThread still exist, as the static service was given pointers to them.
    void TearDown() override { AnalyticsService::ResetForTests(); }

    // The SDK answers, then the next frame drains the main-thread queue.
    void Answer(DependencyStatus status) {
        // A failed ASSERT leaves only this helper, so the calling test goes on without the drain.
        ASSERT_TRUE(sdk.AnswerDependencyCheck(status));
        mainThread.Drain();
    }
    std::vector<int64_t> LevelIndices() const {
        std::vector<int64_t> indices;
        // Works only for events whose first parameter is an int64_t; at and get throw for an event
        // without parameters or with another type in front.
        for (const auto& event : sdk.events) indices.push_back(std::get<int64_t>(event.parameters.at(0).value));
        return indices;
    }

    RecordingAnalyticsSdk sdk;
    MainThreadExecutor mainThread;
};

TEST_F(AnalyticsServiceTest, TheQueueKeepsTheNewest128InOrder) {
    AnalyticsService::Initialize(true);
    // 130 events for 128 places: 0 and 1 are pushed out, and 2 to 129 are sent in order.
    for (int i = 0; i < 130; ++i) AnalyticsService::LogLevelComplete(i);
    EXPECT_EQ(AnalyticsService::PendingEvents().size(), 128u);
    Answer(DependencyStatus::Available);
    std::vector<int64_t> expected;
    for (int i = 2; i < 130; ++i) expected.push_back(i);
    EXPECT_EQ(LevelIndices(), expected);
    EXPECT_TRUE(AnalyticsService::PendingEvents().empty());
}

TEST_F(AnalyticsServiceTest, CollectionOffHoldsEventsUntilSwitchedOn) {
    AnalyticsService::Initialize(false);
    AnalyticsService::LogLevelStart(0, 4);
    Answer(DependencyStatus::Available);
    // The SDK is ready by now, but collection is off, so this event waits behind the level start
    // and both go out at the switch.
    AnalyticsService::LogHintUsed("word", 0);
    EXPECT_TRUE(sdk.events.empty());
    AnalyticsService::SetCollectionEnabled(true);
    EXPECT_EQ(sdk.EventNames(), (std::vector<std::string>{"level_start", "hint_used"}));
    EXPECT_EQ(sdk.events[0].parameters,
              (std::vector<AnalyticsParameter>{{"level_index", int64_t{0}}, {"words_count", int64_t{4}}}));
    AnalyticsService::LogEvent("quest_completed");
    EXPECT_EQ(sdk.events.size(), 3u);  // ready and collecting: sent at once
    EXPECT_TRUE(AnalyticsService::PendingEvents().empty());
    // Initialize and the good answer together pass the setting on twice, before the explicit
    // switch adds true.
    EXPECT_EQ(sdk.collectionSwitches, (std::vector<bool>{false, false, true}));
}

TEST_F(AnalyticsServiceTest, BlankNamesAndEventsBeforeInitializeAreDropped) {
    // A usable name, dropped because Initialize has not run. The two names after it are dropped
    // for being blank, and white space counts as blank.
    AnalyticsService::LogEvent("level_start");
    AnalyticsService::Initialize(false);
    AnalyticsService::LogEvent(" \t");
    AnalyticsService::LogEvent("");
    EXPECT_TRUE(AnalyticsService::PendingEvents().empty());
}

TEST_F(AnalyticsServiceTest, TheLanguageBecomesTheUserPropertyAtReadiness) {
    AnalyticsService::Initialize(false);
    AnalyticsService::SetUserLanguage("ro");
    // Blank text must not replace the waiting language, or "ro" would be lost before the SDK is
    // ready.
    AnalyticsService::SetUserLanguage("  ");
    EXPECT_TRUE(sdk.userProperties.empty());
    Answer(DependencyStatus::Available);
    // After readiness a language goes to the SDK at once, which makes the second entry.
    AnalyticsService::SetUserLanguage("en");
    using Property = std::pair<std::string, std::string>;
    EXPECT_EQ(sdk.userProperties, (std::vector<Property>{{"language", "ro"}, {"language", "en"}}));
}

TEST_F(AnalyticsServiceTest, AFailedCheckDropsEverythingForGood) {
    AnalyticsService::Initialize(false);
    AnalyticsService::LogLevelStart(1, 5);
    Answer(DependencyStatus::Unavailable);
    EXPECT_TRUE(AnalyticsService::PendingEvents().empty());
    // Switching collection on does not undo the failed check: the next event is neither sent nor
    // queued.
    AnalyticsService::SetCollectionEnabled(true);
    AnalyticsService::LogLevelStart(2, 5);
    EXPECT_FALSE(AnalyticsService::IsReady());
    EXPECT_TRUE(sdk.events.empty());
    EXPECT_TRUE(AnalyticsService::PendingEvents().empty());
    EXPECT_EQ(sdk.collectionSwitches.back(), true);  // the switch still reaches the SDK
}

TEST_F(AnalyticsServiceTest, OnlyTheFirstInitializeCounts) {
    AnalyticsService::Initialize(false);
    // If this call counted, collection would be on and the event logged below would reach the SDK.
    AnalyticsService::Initialize(true);
    Answer(DependencyStatus::Available);
    AnalyticsService::LogAdMobInitialized(true);
    EXPECT_TRUE(sdk.events.empty());
    EXPECT_EQ(sdk.collectionSwitches, (std::vector<bool>{false, false}));
}

TEST_F(AnalyticsServiceTest, OptionalTextsOfTheRewardedResultAreEmptyText) {
    AnalyticsService::Initialize(true);
    Answer(DependencyStatus::Available);
    // The missing source text still produces a reward_from parameter, with empty text, so the
    // event keeps its three parameters.
    AnalyticsService::LogRewardedAdResult({}, "HintWords", 1);
    EXPECT_EQ(sdk.events.at(0).parameters,
              (std::vector<AnalyticsParameter>{{"reward_from", std::string()},
                                               {"reward_type", std::string("HintWords")},
                                               {"reward_amount", int64_t{1}}}));
}

// The answer arrives on the SDK's thread; game state changes only when the main thread drains its queue.
TEST_F(AnalyticsServiceTest, ThreadedAnswerWaitsForTheNextFrame) {
    AnalyticsService::Initialize(true);
    AnalyticsService::LogLevelComplete(3);
    std::thread sdkThread([this] { sdk.AnswerDependencyCheck(DependencyStatus::Available); });
    // The answer has fully arrived once the thread is joined, so the unchanged state below shows
    // that it waits for the drain and is not merely late.
    sdkThread.join();
    EXPECT_FALSE(AnalyticsService::IsReady());
    EXPECT_EQ(AnalyticsService::PendingEvents().size(), 1u);
    EXPECT_TRUE(sdk.events.empty());
    mainThread.Drain();
    EXPECT_TRUE(AnalyticsService::IsReady());
    EXPECT_EQ(LevelIndices(), std::vector<int64_t>{3});
}

TEST_F(AnalyticsServiceTest, AnAnswerFromBeforeAResetIsIgnored) {
    AnalyticsService::Initialize(true);
    AnalyticsService::ResetForTests();
    // The SDK and queue are set again so that missing pointers cannot explain the result.
    // Initialize is not called again, so the check answered below is the one from before the
    // reset, and accepting it would make the new state ready.
    AnalyticsService::SetSdk(&sdk);
    AnalyticsService::SetMainThread(&mainThread);
    Answer(DependencyStatus::Available);
    EXPECT_FALSE(AnalyticsService::IsReady());
}

}  // namespace
}  // namespace tavrin
