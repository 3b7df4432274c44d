/*
 * Carries the result of parsing as either options or one error message, so a caller must check
 * which alternative it holds before reading options.
 */
#pragma once
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/UtcClock.h"

namespace tavrin {

struct CommandLineOptions {
    bool headless = false;
    bool help = false;
    bool version = false;
    std::string dataDir;
    std::string assetsDir;
    std::optional<UtcTicks> now;
    // Unset differs from 0: a headless run without a script steps one frame when unset and none at
    // 0.
    std::optional<long> frames;
    std::string script;
    std::string screenshot;
};

struct CommandLineError {
    std::string message;
};

std::variant<CommandLineOptions, CommandLineError> ParseCommandLine(const std::vector<std::string>& args);

extern const char* const UsageLine;
extern const char* const VersionText;

}  // namespace tavrin
