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

// The value of a "# name: value" line among the comment lines that open a script ("# assets: fixtures/x"),
// or empty when the header has none.
std::string ScriptHeaderValue(std::string_view text, std::string_view name);

}  // namespace tavrin
