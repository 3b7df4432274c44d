#pragma once
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "platform/analytics/AnalyticsSdk.h"

namespace tavrin {

class MainThreadExecutor;

// Static front of the analytics SDK. Events wait in a bounded queue until the dependency check has said
// yes and collection is on, then go out oldest first; a failed check drops everything from then on.
// Main thread only: the check's answer is brought over through the main-thread executor.
class AnalyticsService {
public:
    static constexpr int32_t MaxPendingEvents = 128;

    struct PendingEvent {
        std::string Name;
        std::vector<AnalyticsParameter> Parameters;
    };

    // app/ sets the SDK; the start-up sets the executor of its scene before Initialize. Both must outlive
    // a dependency check in flight.
    static void SetSdk(AnalyticsSdk* sdk);
    static void SetMainThread(MainThreadExecutor* executor);

    static bool IsReady();
    // First call only: applies the switch and starts the dependency check.
    static void Initialize(bool startCollectionEnabled);
    static void SetCollectionEnabled(bool enabled);
    // Becomes the user property "language" now when ready, else at readiness. Blank codes are ignored.
    static void SetUserLanguage(std::string_view languageCode);
    static void LogEvent(std::string_view eventName, std::vector<AnalyticsParameter> parameters = {});

    static void LogLevelStart(int32_t levelIndex, int32_t wordsCount);
    static void LogLevelComplete(int32_t levelIndex);
    // hintType: "letter" or "word".
    static void LogHintUsed(std::string_view hintType, int32_t levelIndex);
    static void LogRewardedAdResult(std::string_view rewardFrom, std::string_view rewardType, int32_t rewardAmount);
    static void LogDailyRewardClaim(int32_t streak);
    static void LogAdMobInitialized(bool success);

    static const std::deque<PendingEvent>& PendingEvents();
    static void ResetForTests();

private:
    static void OnDependencyChecked(DependencyStatus status);
    static void FlushPendingEvents();
    static void ApplyPendingUserProperty();
    static void Send(const PendingEvent& event);
    static void Queue(PendingEvent event);
};

}  // namespace tavrin
