/*
 * Pins down the findings that the string table check and the required key parser give for small
 * tables held in string literals. Required builds the key list and expects it to parse without
 * findings; Lines sorts findings and turns them into their printed form, so most cases compare
 * whole messages including file and line.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tools/content-check/StringTableChecks.h"

namespace tavrin::content {
namespace {

// Takes the findings by value because sorting reorders them in place.
std::vector<std::string> Lines(std::vector<Finding> findings) {
    SortFindings(findings);
    std::vector<std::string> out;
    for (const Finding& f : findings) out.push_back(ToText(f));
    return out;
}

RequiredKeys Required(const std::string& text) {
    std::vector<Finding> findings;
    RequiredKeys keys = RequiredKeys::Parse("keys.txt", text, findings);
    // EXPECT is needed here, since the ASSERT macros only work in functions that return void.
    EXPECT_TRUE(findings.empty());
    return keys;
}

TEST(StringTableChecks, CompleteTablesMatchingEachOtherPass) {
    RequiredKeys keys = Required("level\nlevel_locked_tooltip 1\n");
    // The "1" after the required key allows one argument, so {0} is valid. Doubled braces count as
    // literal text and need no argument.
    TableFile en{"en.txt", "# labels\nlevel,Level\nlevel_locked_tooltip,Finish level {0} first\nplay,Play {{now}}\n"};
    TableFile ro{"ro.txt", "level,Nivel\r\nlevel_locked_tooltip,Termin\xC4\x83 nivelul {0}\r\nplay,Joac\xC4\x83\r\n"};
    EXPECT_TRUE(CheckStringTable(en, keys, &ro).empty());
    EXPECT_TRUE(CheckStringTable(ro, keys, &en).empty());
}

// Files come out in the order of their first finding, so this also fixes that missing required
// keys are reported before keys found only in the other table.
TEST(StringTableChecks, ReportsEveryProblemAtTheLineToFix) {
    RequiredKeys keys = Required("# required\nlevel\nrank_tiers\nlevel_locked_tooltip 1\nquest_WinLevels_desc 1\n");
    TableFile en{"en.txt",
                 "level,Level\n"                         // 1
                 "just words\n"                          // 2
                 " ,orphan\n"                            // 3
                 "level_locked_tooltip,Level {1}\n"      // 4
                 "quest_WinLevels_desc,\n"               // 5
                 "level,Stage\n"};                       // 6
    // rank_tiers is missing from en.txt both as a required key and as a key of ro.txt, yet it is
    // expected once, at its line in keys.txt. shop is not required, so its finding points into
    // ro.txt.
    TableFile ro{"ro.txt", "level,Nivel\nshop,Magazin\nrank_tiers,A.B\n"};
    EXPECT_EQ(Lines(CheckStringTable(en, keys, &ro)),
              (std::vector<std::string>{
                  "en.txt:2: line has no comma between a key and its text",
                  "en.txt:3: line has no key before its comma",
                  "en.txt:4: text of \"level_locked_tooltip\" has a malformed brace or a placeholder beyond its 1 "
                  "argument(s)",
                  "en.txt:5: key \"quest_WinLevels_desc\" has an empty text",
                  "en.txt:6: key \"level\" repeats line 1; the later text wins",
                  "keys.txt:3: key \"rank_tiers\" is missing from en.txt",
                  "ro.txt:2: key \"shop\" is missing from en.txt",
              }));
}

TEST(StringTableChecks, EmptyTextsCountOnlyForRequiredOrSharedKeys) {
    RequiredKeys keys = Required("level\n");
    // spacer is neither required nor present in ro.txt, so its empty text is accepted. shared
    // becomes a finding only once ro.txt is passed for comparison.
    TableFile en{"en.txt", "level,Level\nspacer,\nshared,\n"};
    TableFile ro{"ro.txt", "level,Nivel\nshared,x\n"};
    EXPECT_EQ(Lines(CheckStringTable(en, keys, nullptr)), std::vector<std::string>{});
    EXPECT_EQ(Lines(CheckStringTable(en, keys, &ro)),
              std::vector<std::string>{"en.txt:3: key \"shared\" has an empty text"});
}

TEST(StringTableChecks, RequiredKeyListRejectsLinesItCannotRead) {
    std::vector<Finding> findings;
    // Extra spaces around the fields are accepted. The last three lines fail for a third field, a
    // count that is no number and a negative count.
    RequiredKeys keys = RequiredKeys::Parse("keys.txt", "level\n  feature_locked_tooltip   1 \nbad 1 2\nworse x\nneg -1\n", findings);
    // Stops the test before the indexing below could run past the end.
    ASSERT_EQ(keys.keys.size(), 2u);
    EXPECT_EQ(keys.keys[1].key, "feature_locked_tooltip");
    EXPECT_EQ(keys.keys[1].argumentCount, 1);
    EXPECT_EQ(keys.keys[1].line, 2);
    EXPECT_EQ(Lines(findings), (std::vector<std::string>{
                                   "keys.txt:3: expected a key and an optional argument count",
                                   "keys.txt:4: expected a key and an optional argument count",
                                   "keys.txt:5: expected a key and an optional argument count",
                               }));
}

}  // namespace
}  // namespace tavrin::content
