/*
 * Checks how script text becomes commands: line numbers, words, quotes, escapes and comments, the
 * error for an open quote, and the values read from the header. Results come back as a variant, so
 * each test asserts which alternative it holds before reading it.
 */
#include <gtest/gtest.h>

#include "app/script/ScriptParser.h"

namespace tavrin {
namespace {

TEST(ScriptParser, CommandsWithLineNumbersQuotesAndComments) {
    auto r = ParseScript("# start\n\ntap HomePlayButton\r\n  expect-text WordsLeftText \"1/8 \\\"x\\\"\"\nwait 0.5");
    ASSERT_TRUE(std::holds_alternative<std::vector<ScriptCommand>>(r));
    const auto& cmds = std::get<std::vector<ScriptCommand>>(r);
    ASSERT_EQ(cmds.size(), 3u);
    EXPECT_EQ(cmds[0].line, 3);
    EXPECT_EQ(cmds[0].verb, "tap");
    EXPECT_EQ(cmds[0].args, std::vector<std::string>{"HomePlayButton"});
    EXPECT_EQ(cmds[1].line, 4);
    EXPECT_EQ(cmds[1].args, (std::vector<std::string>{"WordsLeftText", "1/8 \"x\""}));
    EXPECT_EQ(cmds[2].verb, "wait");
}

struct ParseCase {
    const char* script;
    std::vector<std::vector<std::string>> commands;  // line number, verb, then the arguments
};

// Turns each command into one list of strings, such as {"3", "tap", "A", "B"}, so a whole script
// is compared at once and a mismatch prints readably.
std::vector<std::vector<std::string>> Flatten(const std::vector<ScriptCommand>& commands) {
    std::vector<std::vector<std::string>> out;
    for (const ScriptCommand& c : commands) {
        out.push_back({std::to_string(c.line), c.verb});
        out.back().insert(out.back().end(), c.args.begin(), c.args.end());
    }
    return out;
}

TEST(ScriptParser, LinesWordsAndQuotes) {
    const ParseCase cases[] = {
        {"", {}},
        {" \t \n\r\n", {}},
        {"  # indented comment\n#", {}},
        {"tap A", {{"1", "tap", "A"}}},
        {"\n\ntap  \t A   B\t\n", {{"3", "tap", "A", "B"}}},
        {"tap A # words, not a comment", {{"1", "tap", "A", "#", "words,", "not", "a", "comment"}}},
        {"key \"\"", {{"1", "key", ""}}},
        {"expect-text X \"a\\\\b \\\"q\\\"\"", {{"1", "expect-text", "X", "a\\b \"q\""}}},
        {"type \"Ș Ț\"\r\nquit\r\n", {{"1", "type", "Ș Ț"}, {"2", "quit"}}},
    };
    for (const ParseCase& c : cases) {
        auto r = ParseScript(c.script);
        ASSERT_TRUE(std::holds_alternative<std::vector<ScriptCommand>>(r)) << c.script;
        EXPECT_EQ(Flatten(std::get<std::vector<ScriptCommand>>(r)), c.commands) << c.script;
    }
}

TEST(ScriptParser, UnterminatedQuoteNamesItsLine) {
    // The second script ends right after a backslash, so there is no character left to escape;
    // that too must be reported as an open quote.
    for (const char* script : {"expect-text B \"oops", "expect-text B \"ends in a backslash\\"}) {
        auto r = ParseScript(script);
        ASSERT_TRUE(std::holds_alternative<ScriptParseError>(r)) << script;
        EXPECT_EQ(std::get<ScriptParseError>(r).line, 1) << script;
    }
    auto r = ParseScript("tap A\nexpect-text B \"oops\n");
    ASSERT_TRUE(std::holds_alternative<ScriptParseError>(r));
    EXPECT_EQ(std::get<ScriptParseError>(r).line, 2);
}

TEST(ScriptParser, HeaderValuesComeOnlyFromTheOpeningComments) {
    // The late assets line follows a command and is ignored. Blanks and the \r around a value are
    // trimmed.
    const char* script = "# A test.\r\n# assets:  fixtures/chains \r\n# env: LANG=ro\ntap A\n# assets: late\n";
    EXPECT_EQ(ScriptHeaderValue(script, "assets"), "fixtures/chains");
    EXPECT_EQ(ScriptHeaderValue(script, "env"), "LANG=ro");
    // A key that the header lacks gives an empty value, not an error.
    EXPECT_EQ(ScriptHeaderValue(script, "now"), "");
    EXPECT_EQ(ScriptHeaderValue("tap A\n# assets: x\n", "assets"), "");
}

}  // namespace
}  // namespace tavrin
