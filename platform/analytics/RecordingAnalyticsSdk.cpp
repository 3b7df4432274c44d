/*
 * Stores calls in public lists and parks the dependency callback until it is answered. The mutex
 * guards only the parked callback, so the lists need callers that do not overlap.
 */
#include "platform/analytics/RecordingAnalyticsSdk.h"

#include <utility>

namespace tavrin {

// A second check before the answer replaces the first callback, which then never runs.
void RecordingAnalyticsSdk::CheckAndFixDependencies(DependencyCallback done) {
    std::lock_guard lock(_mutex);
    _pending = std::move(done);
}

void RecordingAnalyticsSdk::LogEvent(std::string_view name, std::span<const AnalyticsParameter> parameters) {
    events.push_back({std::string(name), {parameters.begin(), parameters.end()}});
}

void RecordingAnalyticsSdk::SetUserProperty(std::string_view name, std::string_view value) {
    userProperties.emplace_back(std::string(name), std::string(value));
}

bool RecordingAnalyticsSdk::DependencyCheckStarted() {
    std::lock_guard lock(_mutex);
    return _pending.has_value();
}

bool RecordingAnalyticsSdk::AnswerDependencyCheck(DependencyStatus status) {
    std::optional<DependencyCallback> done;
    {
        // Taking the callback out under the lock means it is answered once; running it after
        // unlocking lets it start another check without deadlock.
        std::lock_guard lock(_mutex);
        done.swap(_pending);
    }
    if (!done) return false;
    (*done)(status);
    return true;
}

std::vector<std::string> RecordingAnalyticsSdk::EventNames() const {
    std::vector<std::string> names;
    names.reserve(events.size());
    for (const LoggedEvent& event : events) names.push_back(event.name);
    return names;
}

}  // namespace tavrin
