/*
 * Checks placeholder filling and format validation with tables of inputs and results. Formatting
 * is all or nothing: a single stray brace or bad placeholder returns the whole format untouched.
 * The validity check applies to the same formats but needs only the number of arguments.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/localization/CompositeFormat.h"

namespace tavrin {
namespace {

TEST(CompositeFormat, FillsPlaceholdersAndUndoublesBraces) {
    const std::vector<std::string> args{"7", "Luna"};
    struct Case {
        const char* format;
        const char* result;
    };
    // In "{{{0}}}" the first two braces give "{", then {0} gives 7, and the last two give "}". A
    // positive width pads on the left and a negative one on the right, while text longer than the
    // width, such as Luna at 2, is not cut.
    const Case cases[] = {
        {"Level {0}", "Level 7"},
        {"{1} reached level {0}, {1}!", "Luna reached level 7, Luna!"},
        {"{{0}} is literal", "{0} is literal"},
        {"{{{0}}}", "{7}"},
        {"no placeholders", "no placeholders"},
        {"", ""},
        {"[{0,4}] [{0,-4}] [{1,2}]", "[   7] [7   ] [Luna]"},
        {"{0:D2} {1 }", "7 Luna"},  // format part ignored, spaces before the brace allowed
        {"{00}", "7"},
    };
    for (const Case& c : cases) EXPECT_EQ(FormatComposite(c.format, args), c.result) << c.format;
}

TEST(CompositeFormat, BrokenFormatsComeBackUnchanged) {
    const std::vector<std::string> args{"7"};
    const char* cases[] = {
        "{1}",           // beyond the arguments
        "{0",            // unterminated
        "}",             // lone closing brace
        "a } b {0}",     // even when other placeholders are fine
        "{}",            // no index
        "{-1}",
        "{ 0}",
        "{x}",
        "{0,}",
        "{0,abc}",
        "{0:a{b}",
        "{0,1001}",      // padding beyond any label
        "{99999999999999999999999}",
        "{",
    };
    for (const char* format : cases) EXPECT_EQ(FormatComposite(format, args), format) << format;
    EXPECT_EQ(FormatComposite("{0}", {}), "{0}");
}

TEST(CompositeFormat, WidthCountsUtf16Units) {
    // The literal is split because the A would otherwise be read as part of the hex escape. Width
    // 3 adds one space for two UTF-16 units; counting bytes would add none.
    const std::vector<std::string> args{"\xC8\x98" "A"};  // two units in four bytes
    EXPECT_EQ(FormatComposite("[{0,3}]", args), "[ \xC8\x98" "A]");
}

TEST(CompositeFormat, ValidityMatchesTheArgumentsACallerPasses) {
    EXPECT_TRUE(IsValidCompositeFormat("Unlocks at level {0}", 1));
    EXPECT_FALSE(IsValidCompositeFormat("Unlocks at level {1}", 1));
    EXPECT_TRUE(IsValidCompositeFormat("{{braces}}", 0));
    EXPECT_FALSE(IsValidCompositeFormat("{braces}", 0));
}

}  // namespace
}  // namespace tavrin
