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

TEST(ScriptParser, UnterminatedQuoteNamesTheLine) {
    auto r = ParseScript("tap A\nexpect-text B \"oops\n");
    ASSERT_TRUE(std::holds_alternative<ScriptParseError>(r));
    EXPECT_EQ(std::get<ScriptParseError>(r).line, 2);
}

TEST(ScriptParser, HeaderValuesComeOnlyFromTheOpeningComments) {
    const char* script = "# A test.\r\n# assets:  fixtures/chains \r\n# env: LANG=ro\ntap A\n# assets: late\n";
    EXPECT_EQ(ScriptHeaderValue(script, "assets"), "fixtures/chains");
    EXPECT_EQ(ScriptHeaderValue(script, "env"), "LANG=ro");
    EXPECT_EQ(ScriptHeaderValue(script, "now"), "");
    EXPECT_EQ(ScriptHeaderValue("tap A\n# assets: x\n", "assets"), "");
}

}  // namespace
}  // namespace tavrin
