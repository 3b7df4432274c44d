#pragma once
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace tavrin {

// One named event parameter: text or a 64-bit integer.
struct AnalyticsParameter {
    std::string name;
    std::variant<std::string, int64_t> value;
    bool operator==(const AnalyticsParameter&) const = default;
};

enum class DependencyStatus { Available, Unavailable, Cancelled, Faulted };

// What the game asks of an app analytics SDK. The dependency check answers once, possibly on another
// thread; everything else is called on the main thread.
class AnalyticsSdk {
public:
    using DependencyCallback = std::function<void(DependencyStatus)>;

    virtual ~AnalyticsSdk() = default;
    virtual void SetAnalyticsCollectionEnabled(bool enabled) = 0;
    virtual void CheckAndFixDependencies(DependencyCallback done) = 0;
    virtual void LogEvent(std::string_view name, std::span<const AnalyticsParameter> parameters) = 0;
    virtual void SetUserProperty(std::string_view name, std::string_view value) = 0;
};

}  // namespace tavrin
