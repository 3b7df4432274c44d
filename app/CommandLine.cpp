/*
 * Turns the arguments after the program name into CommandLineOptions, or into the first error met.
 * ParseCommandLine splits each argument into name and value, sets the flags itself and hands the
 * rest to ApplyValue, which checks and stores them. A name in TakesValue needs a branch in
 * ApplyValue too, because an unmatched name there returns success and stores nothing.
 */
#include "app/CommandLine.h"

#include <charconv>

namespace tavrin {

const char* const UsageLine =
    "usage: tavrin [--headless] [--data-dir DIR] [--assets DIR] [--now ISO-UTC] [--frames N] [--script FILE] "
    "[--screenshot FILE.png] [--version] [--help]";
const char* const VersionText = "tavrin 0.1.0";

namespace {

// from_chars stops at the first character that is not part of the number, so 12x leaves end short
// of the text and is refused, as are empty, negative and overflowing values. 0 is accepted.
std::optional<long> ParseCount(const std::string& text) {
    long value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || value < 0) return std::nullopt;
    return value;
}

bool EndsWith(const std::string& s, const std::string& suffix) {
    return s.size() >= suffix.size() && s.compare(s.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// Applies an option that takes a value; returns an error message, empty on success.
std::string ApplyValue(CommandLineOptions& o, const std::string& name, const std::string& value) {
    if (name == "--data-dir") o.dataDir = value;
    else if (name == "--assets") o.assetsDir = value;
    else if (name == "--script") o.script = value;
    else if (name == "--now") {
        o.now = UtcClock::ParseIso(value);
        if (!o.now) return "--now expects a UTC date and time such as 2026-12-24T08:00:00Z, not '" + value + "'";
    } else if (name == "--frames") {
        o.frames = ParseCount(value);
        if (!o.frames) return "--frames expects a whole number of frames, not '" + value + "'";
    } else if (name == "--screenshot") {
        if (!EndsWith(value, ".png")) return "--screenshot expects a file name ending in .png";
        o.screenshot = value;
    }
    return {};
}

bool TakesValue(const std::string& name) {
    return name == "--data-dir" || name == "--assets" || name == "--now" || name == "--frames" ||
           name == "--script" || name == "--screenshot";
}

}  // namespace

std::variant<CommandLineOptions, CommandLineError> ParseCommandLine(const std::vector<std::string>& args) {
    CommandLineOptions o;
    for (size_t i = 0; i < args.size(); ++i) {
        std::string name = args[i];
        std::string value;
        bool hasInlineValue = false;
        // Only names starting with -- are split, at the first equals sign: --script=a=b gives the
        // name --script and the value a=b.
        if (auto eq = name.find('='); name.rfind("--", 0) == 0 && eq != std::string::npos) {
            value = name.substr(eq + 1);
            name = name.substr(0, eq);
            hasInlineValue = true;
        }
        if (name == "--headless") o.headless = true;
        else if (name == "--help" || name == "-h") o.help = true;
        else if (name == "--version") o.version = true;
        else if (TakesValue(name)) {
            if (!hasInlineValue) {
                if (i + 1 >= args.size()) return CommandLineError{name + " needs a value"};
                // The next argument is taken whatever it looks like, so --script --headless reads
                // a script named --headless; advancing i keeps it from being parsed again as an
                // option.
                value = args[++i];
            }
            if (auto error = ApplyValue(o, name, value); !error.empty()) return CommandLineError{error};
        } else {
            return CommandLineError{"unknown option '" + args[i] + "'"};
        }
        // Catches --headless=1: the flag is already set in o by now, but o is dropped when the
        // error is returned.
        if (hasInlineValue && !TakesValue(name)) return CommandLineError{name + " takes no value"};
    }
    return o;
}

}  // namespace tavrin
