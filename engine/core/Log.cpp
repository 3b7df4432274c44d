/*
 * Sends log lines either to the newest capture or to stderr. Both the capture and the minimum
 * level live in the engine context and are touched under its lock. Captures form a chain through
 * the one each replaced, so nested ones must end in reverse order.
 */
#include "engine/core/Log.h"

#include <cstdio>

#include "engine/core/EngineContext.h"

namespace tavrin {
namespace {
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
    // The lock is held for the whole visit and is not recursive, so nothing in here may log.
    EngineContext::Current().WithLog([&](EngineContext::LogState& log) {
        // Tested before the level, so a capture also receives lines below the minimum.
        if (log.capture) {
            log.capture->_lines.push_back({level, std::string(message)});
            return;
        }
        if (level < log.minimum) return;
        // The precision is needed because a string_view need not end in a zero byte.
        std::fprintf(stderr, "[%s] %.*s\n", Prefix(level), static_cast<int>(message.size()), message.data());
    });
}

void Log::SetMinimumLevel(LogLevel level) {
    EngineContext::Current().WithLog([&](EngineContext::LogState& log) { log.minimum = level; });
}

// A capture belongs to the context current when it starts, so it still ends there if another is made current.
LogCapture::LogCapture() : _context(&EngineContext::Current()) {
    _context->WithLog([&](EngineContext::LogState& log) {
        _previous = log.capture;
        log.capture = this;
    });
}

LogCapture::~LogCapture() {
    _context->WithLog([&](EngineContext::LogState& log) { log.capture = _previous; });
}

// Matches the whole message and the exact level, not a part of the text.
bool LogCapture::Contains(LogLevel level, std::string_view message) const {
    for (const auto& line : _lines)
        if (line.level == level && line.message == message) return true;
    return false;
}

}  // namespace tavrin
