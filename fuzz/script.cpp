// Scenario scripts: parsed commands, written back with every word quoted on its own line number, parse
// to the same commands; clock amounts stay within their bound and keep their sign; a word split into
// characters joins back to itself.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "app/script/ScriptKeys.h"
#include "app/script/ScriptParser.h"
#include "fuzz/FuzzCheck.h"

using namespace tavrin;

namespace {
// Puts a backslash before a quote or a backslash and wraps the result, so a"b becomes "a\"b" and
// an empty word stays visible as a bare pair of quotes.
std::string Quoted(const std::string& word) {
    std::string out = "\"";
    for (char c : word) {
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    return out + "\"";
}

std::string Written(const std::vector<ScriptCommand>& commands) {
    std::string out;
    int line = 1;
    for (const ScriptCommand& cmd : commands) {
        for (; line < cmd.line; ++line) out += '\n';
        out += Quoted(cmd.verb);
        for (const std::string& arg : cmd.args) out += " " + Quoted(arg);
    }
    return out;
}

bool Same(const ScriptCommand& a, const ScriptCommand& b) {
    return a.line == b.line && a.verb == b.verb && a.args == b.args;
}

void CheckWord(const std::string& word) {
    std::string joined;
    for (const std::string& ch : SplitCharacters(word)) joined += ch;
    FUZZ_CHECK(joined == word);
    if (const auto delta = ParseClockDelta(word)) {
        // The cast comes first so the product is worked out in UtcTicks; the limit is
        // MaxClockAmount days in either direction.
        const UtcTicks bound = static_cast<UtcTicks>(MaxClockAmount) * UtcClock::TicksPerDay;
        FUZZ_CHECK(*delta <= bound && *delta >= -bound);
        // Zero passes on both sides, because a minus before a zero amount leaves no sign to keep.
        FUZZ_CHECK(word[0] == '-' ? *delta <= 0 : *delta >= 0);
    }
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    // Runs on the raw text before parsing, so texts that ParseScript refuses are covered too.
    FUZZ_CHECK(ScriptHeaderValue(text, "assets").find('\n') == std::string::npos);
    const auto parsed = ParseScript(text);
    if (const auto* error = std::get_if<ScriptParseError>(&parsed)) {
        FUZZ_CHECK(error->line >= 1);
        return 0;
    }
    const auto& commands = std::get<std::vector<ScriptCommand>>(parsed);
    const auto again = ParseScript(Written(commands));
    FUZZ_CHECK(std::holds_alternative<std::vector<ScriptCommand>>(again));
    const auto& reread = std::get<std::vector<ScriptCommand>>(again);
    // Sizes are compared first because the loop indexes both lists with the same i.
    FUZZ_CHECK(reread.size() == commands.size());
    for (size_t i = 0; i < commands.size(); ++i) {
        FUZZ_CHECK(Same(reread[i], commands[i]));
        for (const std::string& arg : commands[i].args) CheckWord(arg);
    }
    return 0;
}
