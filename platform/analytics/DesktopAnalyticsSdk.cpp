/*
 * Builds each event or user property as a time-stamped JSON record and passes it as one line to
 * AppendLine, which opens the file on first use and keeps it open. Only the dependency check
 * creates the folder, so in a new location it has to finish before the first record. After one
 * failed write the file is closed and later records are dropped.
 */
#include "platform/analytics/DesktopAnalyticsSdk.h"

#include <cerrno>
#include <cstring>
#include <nlohmann/json.hpp>
#include <system_error>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/UtcClock.h"

namespace tavrin {
namespace {
using Json = nlohmann::ordered_json;

// Parameters keep the caller's order. A repeated name overwrites the earlier value in place: a=1,
// b=2, a=3 gives {"a":3,"b":2}.
Json ParametersObject(std::span<const AnalyticsParameter> parameters) {
    Json params = Json::object();
    for (const AnalyticsParameter& p : parameters)
        std::visit([&](const auto& value) { params[p.name] = value; }, p.value);
    return params;
}

// Indent -1 and the escaping of line breaks inside text keep a record on one line. Invalid UTF-8
// is replaced, where the default handler would throw.
std::string Line(Json record) {
    return record.dump(-1, ' ', false, Json::error_handler_t::replace) + "\n";
}
}  // namespace

DependencyStatus CheckAnalyticsFolder(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    // Append mode creates a missing file and leaves existing lines alone. This open alone decides
    // the answer, so the folder error is not examined.
    std::FILE* file = std::fopen((folder / DesktopAnalyticsSdk::FileName).c_str(), "ab");
    if (!file) return DependencyStatus::Unavailable;
    std::fclose(file);
    return DependencyStatus::Available;
}

DesktopAnalyticsSdk::DesktopAnalyticsSdk(std::filesystem::path dataFolder)
    : _path(std::move(dataFolder) / FileName) {}

DesktopAnalyticsSdk::~DesktopAnalyticsSdk() {
    if (_worker.joinable()) _worker.join();
    CloseFile();
}

void DesktopAnalyticsSdk::CheckAndFixDependencies(DependencyCallback done) {
#if defined(__EMSCRIPTEN__)
    // The page has one thread: answer at once; the service still hands the answer over at the next frame.
    done(CheckAnalyticsFolder(_path.parent_path()));
#else
    // Assigning over a joinable std::thread ends the program, so a second check first waits for
    // the earlier callback to return.
    if (_worker.joinable()) _worker.join();
    _worker = std::thread([folder = _path.parent_path(), done = std::move(done)] {
        done(CheckAnalyticsFolder(folder));
    });
#endif
}

void DesktopAnalyticsSdk::LogEvent(std::string_view name, std::span<const AnalyticsParameter> parameters) {
    if (!_collectionEnabled) return;
    Json record;
    record["t"] = UtcClock::IsoText(UtcClock::Now());
    record["event"] = name;
    record["params"] = ParametersObject(parameters);
    AppendLine(Line(std::move(record)));
}

void DesktopAnalyticsSdk::SetUserProperty(std::string_view name, std::string_view value) {
    if (!_collectionEnabled) return;
    Json record;
    record["t"] = UtcClock::IsoText(UtcClock::Now());
    record["user_property"] = Json::object({{std::string(name), value}});
    AppendLine(Line(std::move(record)));
}

// One write and one flush per line: a frame waits for no more than that.
void DesktopAnalyticsSdk::AppendLine(const std::string& line) {
    if (!_file && !_writeFailed) _file = std::fopen(_path.c_str(), "ab");
    // Buffered output may fail only when flushed, so both steps must succeed.
    const bool written = _file && std::fwrite(line.data(), 1, line.size(), _file) == line.size() &&
                         std::fflush(_file) == 0;
    if (written || _writeFailed) return;
    _writeFailed = true;  // reported once; the game goes on without the file
    Log::Warning("Analytics write failed: " + _path.string() + ": " + std::strerror(errno));
    CloseFile();
}

void DesktopAnalyticsSdk::CloseFile() {
    if (_file) std::fclose(_file);
    _file = nullptr;
}

}  // namespace tavrin
