#include "engine/core/Log.h"

#include <cstdio>
#include <mutex>

namespace tavrin {
namespace {
std::mutex g_mutex;
LogCapture* g_capture = nullptr;
LogLevel g_minimum = LogLevel::Info;

const char* Prefix(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
    }
    return "";
}
}  // namespace

void Log::Write(LogLevel level, std::string_view message) {
    std::lock_guard lock(g_mutex);
    if (g_capture) {
        g_capture->_lines.push_back({level, std::string(message)});
        return;
    }
    if (level < g_minimum) return;
    std::fprintf(stderr, "[%s] %.*s\n", Prefix(level), static_cast<int>(message.size()), message.data());
}

void Log::SetMinimumLevel(LogLevel level) {
    std::lock_guard lock(g_mutex);
    g_minimum = level;
}

LogCapture::LogCapture() {
    std::lock_guard lock(g_mutex);
    _previous = g_capture;
    g_capture = this;
}

LogCapture::~LogCapture() {
    std::lock_guard lock(g_mutex);
    g_capture = _previous;
}

bool LogCapture::Contains(LogLevel level, std::string_view message) const {
    for (const auto& line : _lines)
        if (line.level == level && line.message == message) return true;
    return false;
}

}  // namespace tavrin
