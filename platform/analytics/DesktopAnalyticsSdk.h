#pragma once
#include <cstdio>
#include <filesystem>
#include <string>
#include <thread>

#include "platform/analytics/AnalyticsSdk.h"

namespace tavrin {

// The desktop's analytics: while collection is on, each event and user property is appended as one JSON
// line to analytics.jsonl in the data folder and flushed. The dependency check (can the folder take the
// file?) runs on a worker thread and answers there.
class DesktopAnalyticsSdk final : public AnalyticsSdk {
public:
    static constexpr const char* FileName = "analytics.jsonl";

    explicit DesktopAnalyticsSdk(std::filesystem::path dataFolder);
    ~DesktopAnalyticsSdk() override;
    DesktopAnalyticsSdk(const DesktopAnalyticsSdk&) = delete;
    DesktopAnalyticsSdk& operator=(const DesktopAnalyticsSdk&) = delete;

    void SetAnalyticsCollectionEnabled(bool enabled) override { _collectionEnabled = enabled; }
    // The callback runs on the worker thread; the caller brings it to its own thread.
    void CheckAndFixDependencies(DependencyCallback done) override;
    void LogEvent(std::string_view name, std::span<const AnalyticsParameter> parameters) override;
    void SetUserProperty(std::string_view name, std::string_view value) override;

    const std::filesystem::path& FilePath() const { return _path; }

private:
    void AppendLine(const std::string& line);
    void CloseFile();

    std::filesystem::path _path;
    bool _collectionEnabled = false;
    std::FILE* _file = nullptr;
    bool _writeFailed = false;
    std::thread _worker;
};

// True when the folder exists (or can be made) and the analytics file can be opened for appending there.
DependencyStatus CheckAnalyticsFolder(const std::filesystem::path& folder);

}  // namespace tavrin
