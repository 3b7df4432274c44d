#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace tavrin {

class EngineContext;

enum class LogLevel { Info, Warning, Error };

// Plain sentences to standard error. Tests install a capture to assert on the exact sentences.
class Log {
public:
    static void Info(std::string_view message) { Write(LogLevel::Info, message); }
    static void Warning(std::string_view message) { Write(LogLevel::Warning, message); }
    static void Error(std::string_view message) { Write(LogLevel::Error, message); }
    static void Write(LogLevel level, std::string_view message);
    // Silences standard error output (headless runs keep only warnings and errors by default).
    static void SetMinimumLevel(LogLevel level);
};

struct LogLine {
    LogLevel level;
    std::string message;
};

// While alive, every line is recorded here (and not printed).
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;
    const std::vector<LogLine>& Lines() const { return _lines; }
    bool Contains(LogLevel level, std::string_view message) const;
    void Clear() { _lines.clear(); }

private:
    friend class Log;
    std::vector<LogLine> _lines;
    LogCapture* _previous = nullptr;
    EngineContext* _context;
};

}  // namespace tavrin
