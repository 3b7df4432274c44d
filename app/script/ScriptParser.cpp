/*
 * Cuts a script into numbered commands and reads "# name: value" lines from its header. Each line
 * that is neither blank nor a comment is split into words, the first becoming the verb and the
 * rest its arguments. The first unterminated quote ends parsing with an error, and the commands
 * gathered so far are dropped.
 */
#include "app/script/ScriptParser.h"

namespace tavrin {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// Splits one line into words; returns false on an unterminated quote.
bool SplitWords(std::string_view line, std::vector<std::string>& words) {
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && IsBlank(line[i])) ++i;
        if (i >= line.size()) break;
        std::string word;
        // A quote opens a quoted word only at the word's start: a"b c" splits into a"b and c". An
        // empty pair "" still yields an empty word.
        if (line[i] == '"') {
            ++i;
            bool closed = false;
            while (i < line.size()) {
                char c = line[i++];
                // A backslash passes the next character through unchanged, whatever it is, so \n
                // gives a plain n. Outside quotes it is an ordinary character.
                if (c == '\\' && i < line.size()) word += line[i++];
                else if (c == '"') { closed = true; break; }
                else word += c;
            }
            if (!closed) return false;
        } else {
            while (i < line.size() && !IsBlank(line[i])) word += line[i++];
        }
        words.push_back(std::move(word));
    }
    return true;
}

}  // namespace

std::variant<std::vector<ScriptCommand>, ScriptParseError> ParseScript(std::string_view text) {
    std::vector<ScriptCommand> commands;
    int lineNumber = 0;
    size_t start = 0;
    // A final newline leaves start equal to the size, giving one more empty line, which is
    // skipped.
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        start = end + 1;
        // Counted before blanks and comments are skipped, so numbers match the script's own lines.
        ++lineNumber;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        size_t first = 0;
        while (first < line.size() && IsBlank(line[first])) ++first;
        if (first == line.size() || line[first] == '#') continue;
        std::vector<std::string> words;
        if (!SplitWords(line.substr(first), words)) return ScriptParseError{lineNumber, "unterminated quote"};
        // The line has a non-blank character here, so there is at least one word and front() is
        // valid.
        ScriptCommand cmd{lineNumber, words.front(), {words.begin() + 1, words.end()}};
        commands.push_back(std::move(cmd));
        if (end == text.size()) break;
    }
    return commands;
}

std::string ScriptHeaderValue(std::string_view text, std::string_view name) {
    const std::string prefix = "# " + std::string(name) + ":";
    size_t start = 0;
    // The header ends at the first line that doesn't open with '#', even a blank one.
    while (start < text.size() && text[start] == '#') {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        // The match is exact, including case and the single space after '#'. The first match wins,
        // even if its value is empty.
        if (line.substr(0, prefix.size()) == prefix) {
            line.remove_prefix(prefix.size());
            while (!line.empty() && IsBlank(line.front())) line.remove_prefix(1);
            while (!line.empty() && IsBlank(line.back())) line.remove_suffix(1);
            return std::string(line);
        }
        start = end + 1;
    }
    return {};
}

}  // namespace tavrin
