/*
 * Checks the rules for links, the pairs of neighbouring words in a chain, and the lists that the
 * known pairs come from. A LinkLexicon is filled first, from pairs, expressions, WordNet lemmas or
 * closed compounds. CheckLinks then reads level text against it and returns findings and softer
 * warnings. A rival is another word with the same first letter that fits the same place, so a
 * player could not tell which one is meant. The loaders report bad entries under their own file
 * name and line.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tools/content-check/EnglishLexicon.h"
#include "tools/content-check/LinkChecks.h"

namespace tavrin::content {

// Makes GoogleTest print findings as text. It has to stand outside the unnamed namespace, because
// the lookup by argument type would not find it in there.
void PrintTo(const Finding& f, std::ostream* os) { *os << ToText(f); }

namespace {

// A handful of links with a rival for every row of "BOOK,SHOP,WINDOW" and one for its last word.
LinkLexicon SmallLexicon() {
    LinkLexicon lexicon;
    // SHOP and STORE both lead from BOOK to WINDOW. RAIL and RACK after TOWEL, BOARD and BRUSH
    // after FLOOR, and HEAD and HOLE after POT are rivals at the end of a chain, where no
    // following word helps to decide.
    const char* pairs[][2] = {{"BOOK", "SHOP"}, {"BOOK", "STORE"}, {"SHOP", "WINDOW"}, {"STORE", "WINDOW"},
                              {"SHOP", "FLOOR"}, {"FLOOR", "BOARD"}, {"FLOOR", "BRUSH"}, {"TOWEL", "RAIL"},
                              {"TOWEL", "RACK"}, {"COAT", "RACK"}, {"SUN", "FLOWER"}, {"FLOWER", "POT"},
                              {"POT", "HEAD"}, {"HEAD", "BAND"}, {"PECKER", "HEAD"}, {"SUN", "EEL"},
                              {"EEL", "POT"}, {"SUN", "\xC8\x98" "AH"}, {"SUN", "SAH"}, {"POT", "HOLE"}};
    for (auto& p : pairs) lexicon.Add(p[0], p[1]);
    return lexicon;
}

struct Case {
    const char* text;
    std::vector<Finding> findings;
};

TEST(LinkChecks, EachKindOfFindingStandsAtItsLine) {
    LinkLexicon lexicon = SmallLexicon();
    AllowList unfit;
    unfit.Load("unfit.txt", "PECKER\n");
    // A share of 1.0 switches the limit on vetted links off in effect, so it cannot add findings
    // to these cases.
    LinkSources sources{&lexicon, nullptr, &unfit, "vetted.txt", 1.0};
    const Case cases[] = {
        {"SUN,FLOWER,POT,HEAD\n", {}},
        {"\nSUN,FLOWER,POT,HEAD,HAT\n", {{"f", 2, "unknown link HEAD HAT"}}},
        {"SUN,FLOWER,POT\nBOOK,SHOP,WINDOW\n", {{"f", 2, "BOOK S? WINDOW: SHOP and STORE both fit"}}},
        {"BOOK,SHOP,FLOOR\nCOAT,RACK,HEAD\nSUN,FLOWER,POT,HEAD\nTOWEL,RAIL\n",
         {{"f", 2, "unknown link RACK HEAD"}, {"f", 4, "TOWEL R?: RAIL and RACK both fit, and this file also answers with RACK"}}},
        {"SUN,FLOWER,POT\nSUN,FLOWER,POT,HEAD\nPOT,HEAD,BAND\nSUN,FLOWER\n",
         {{"f", 2, "SUN FLOWER POT also stands on line 1"}, {"f", 4, "link SUN FLOWER is used more than twice (also lines 1, 2)"}}},
        {"PECKER,HEAD,BAND\n", {{"f", 1, "\"PECKER\" is on the list of words not fit for the game"}}},
        // Ș folds to S, so SAH is the same typed word, not a rival; the last word has no other rival.
        {"SUN,\xC8\x98" "AH\n", {}},
    };
    for (const Case& c : cases) {
        LinkReport report = CheckLinks("f", c.text, sources);
        EXPECT_EQ(report.findings, c.findings) << c.text;
    }
}

TEST(LinkChecks, LastWordRivalsNoLevelAnswersAreWarningsOnly) {
    LinkLexicon lexicon = SmallLexicon();
    LinkSources sources{&lexicon, nullptr, nullptr, "vetted.txt", 1.0};
    // HEAD and BRUSH would fit the last places too, but no line of this text answers with them, so
    // they stay warnings.
    LinkReport report = CheckLinks("f", "SUN,FLOWER,POT,HOLE\nBOOK,SHOP,FLOOR,BOARD\n", sources);
    EXPECT_TRUE(report.findings.empty());
    std::vector<Finding> expected = {{"f", 1, "POT H?: HOLE and HEAD both fit"}, {"f", 2, "FLOOR B?: BOARD and BRUSH both fit"}};
    EXPECT_EQ(report.warnings, expected);
}

TEST(LinkChecks, VettedLinksBeyondTheirShareAreAFindingOfTheVettedFile) {
    LinkLexicon lexicon = SmallLexicon();
    VettedLinks vetted;
    // HEAD HAT is not in the small lexicon, and loading the vetted list is what makes it known.
    EXPECT_TRUE(vetted.Load("vetted.txt", "HEAD HAT: a hat worn on the head\n", lexicon).empty());
    LinkSources sources{&lexicon, &vetted, nullptr, "vetted.txt", 0.25};
    EXPECT_TRUE(CheckLinks("f", "SUN,FLOWER,POT,HEAD,HAT\n", sources).findings.empty());  // one of four links
    std::vector<Finding> expected = {
        {"vetted.txt", 1, "1 of the 3 links are known only from this file; at most 25 % may be"}};
    // One link of three is 33 %, above the limit of 25 %. One of four, just before, is exactly 25
    // % and passes.
    EXPECT_EQ(CheckLinks("f", "FLOWER,POT,HEAD,HAT\n", sources).findings, expected);
}

TEST(LinkLists, BadEntriesAreFindingsOfTheirOwnFile) {
    LinkLexicon lexicon;
    const std::string expressions =
        "# comment\ncale ferată\nbun-simț\nbună+voință\npunct de vedere\nCALE FERATĂ\nfa\xC5\xA3" "a casei\n";
    std::vector<Finding> expected = {{"ro.txt", 5, "\"punct de vedere\" is not two words"},
                                     {"ro.txt", 6, "CALE FERATĂ is listed twice"},
                                     {"ro.txt", 7, "\"fa\xC5\xA3" "a casei\" has '\xC5\xA3' (U+0163), which the keyboard "
                                                   "cannot type (use \xC8\x9B, the comma below)"}};
    EXPECT_EQ(AddExpressions("ro.txt", expressions, lexicon), expected);
    // Entries are written in lower case but stored in capitals, so lookups must use capitals with
    // the comma below.
    EXPECT_TRUE(lexicon.Knows("BUN", "SIM\xC8\x9A"));
    EXPECT_TRUE(lexicon.Knows("BUN\xC4\x82", "VOIN\xC8\x9A\xC4\x82"));

    VettedLinks vetted;
    // Only the first line is accepted. BUN SIMȚ is refused because the expressions loaded above
    // already know it, so the order of the two loads matters.
    const std::string vettedText = "SHARK TANK: an aquarium\nSHARK TANK: again\nBUN SIMȚ: known\nBOAT SHED\nboat shed: x\n";
    std::vector<Finding> vettedExpected = {{"v.txt", 2, "SHARK TANK is listed twice"},
                                           {"v.txt", 3, "BUN SIMȚ is already in the lexicon"},
                                           {"v.txt", 4, "BOAT SHED needs a reason"},
                                           {"v.txt", 5, "expected \"FIRST SECOND: reason\" in upper case"}};
    EXPECT_EQ(vetted.Load("v.txt", vettedText, lexicon), vettedExpected);
    EXPECT_TRUE(lexicon.Knows("SHARK", "TANK"));
    EXPECT_EQ(vetted.Size(), 1u);
}

TEST(EnglishLexicon, WordNetTwoWordLemmasAndClosedCompoundsBecomeLinks) {
    LinkLexicon lexicon;
    // The indented first line is licence text and is skipped. An underscore or a hyphen joins two
    // words, while point_of_view has three parts and .22_calibre is not made of letters, so
    // neither becomes a link.
    AddWordNetLinks("  1 This software and database is licensed\nshop_window n 1 2 @ 1 0 03211789\n"
                    "well-known a 1 1 & 1 0 01375831\npoint_of_view n 1\n.22_calibre n 1\n",
                    lexicon);
    // What follows the slash is flags, not part of the word. bookshop splits into two listed
    // words, and upstairs may use the short part UP because it is a particle. carpet is split as
    // well, which makes CAR PET the fifth link.
    AddClosedCompounds("9\nbook/SM\nshop/SM\nbookshop/SM\ncar\npet/S\ncarpet\nup\nstairs\nupstairs\nhe\nat\nheat\n",
                       lexicon);
    EXPECT_TRUE(lexicon.Knows("SHOP", "WINDOW"));
    EXPECT_TRUE(lexicon.Knows("WELL", "KNOWN"));
    EXPECT_TRUE(lexicon.Knows("BOOK", "SHOP"));
    EXPECT_TRUE(lexicon.Knows("UP", "STAIRS"));
    EXPECT_FALSE(lexicon.Knows("HE", "AT"));  // two-letter parts only for particles
    EXPECT_EQ(lexicon.Size(), 5u);            // CAR PET is a split the list cannot tell from a compound
    EXPECT_EQ(lexicon.After("BOOK"), std::vector<std::string>{"SHOP"});

    // The counts of all senses of a word are added up, here 9 + 7 = 16, and entries of more than
    // one word are left out.
    auto counts = ParseSenseCounts("shop%1:06:00:: 1 9\nshop%2:40:00:: 1 7\nshop_window%1:06:00:: 1 3\n");
    EXPECT_EQ(counts.at("SHOP"), 16);
    EXPECT_FALSE(counts.contains("SHOP_WINDOW"));
}

}  // namespace
}  // namespace tavrin::content
