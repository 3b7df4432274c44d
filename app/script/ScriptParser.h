#pragma once
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace tavrin {

struct ScriptCommand {
    int line = 0;
    std::string verb;
    std::vector<std::string> args;  // quoted arguments arrive without their quotes
};

struct ScriptParseError {
    int line = 0;
    std::string message;
};

// One command a line, "#" starts a comment line; arguments are separated by blanks, and "..." keeps blanks
// (with \" and \\ inside). Verbs are checked when the script runs.
std::variant<std::vector<ScriptCommand>, ScriptParseError> ParseScript(std::string_view text);

}  // namespace tavrin
