#pragma once
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/analytics/AnalyticsSdk.h"

namespace tavrin {

// Records every call for tests. The dependency check is held until the test answers it, from whichever
// thread it likes.
class RecordingAnalyticsSdk final : public AnalyticsSdk {
public:
    struct LoggedEvent {
        std::string name;
        std::vector<AnalyticsParameter> parameters;
    };

    std::vector<bool> collectionSwitches;
    std::vector<LoggedEvent> events;
    std::vector<std::pair<std::string, std::string>> userProperties;

    void SetAnalyticsCollectionEnabled(bool enabled) override { collectionSwitches.push_back(enabled); }
    void CheckAndFixDependencies(DependencyCallback done) override;
    void LogEvent(std::string_view name, std::span<const AnalyticsParameter> parameters) override;
    void SetUserProperty(std::string_view name, std::string_view value) override;

    bool DependencyCheckStarted();
    // Runs the held callback on the calling thread; false when no check is waiting.
    bool AnswerDependencyCheck(DependencyStatus status);
    std::vector<std::string> EventNames() const;

private:
    std::mutex _mutex;
    std::optional<DependencyCallback> _pending;
};

}  // namespace tavrin
