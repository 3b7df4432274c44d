/*
 * Pins down the save text format from both sides: SerializeSave must produce an exact line, and
 * ParseSave must sort its input into a record, no record or an error. Most tests feed a small JSON
 * text to ParseSave and compare the whole SaveData, so a field changed by accident shows up too.
 * Whenever the status is not Record, the returned record has to equal the defaults. The last test
 * damages a valid save at random and checks that whatever is accepted survives another write and
 * read.
 */
#include "game/core/SaveJson.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <random>
#include <string>

namespace tavrin {
namespace {

// Compared byte for byte, so key order, the lack of spaces and every default value are part of the
// format. Adding or reordering a field in the serializer means changing this line as well.
const std::string DefaultLine =
    R"({"coins":300,"hintLetters":3,"hintWords":0,"dailyQuestDateUtc":"","dailyQuests":[],)"
    R"("lastDailyRewardClaimUtc":"","dailyRewardStreak":0,"trophies":0,"claimedRankTierIndex":-1,)"
    R"("playerStats":{"playerName":"Player","avatarId":0,"accountCreationAtTicks":0,"totalLevelsCompleted":0,)"
    R"("totalWordsSolved":0,"totalQuestsCompleted":0,"totalTrophiesEarned":0,"bestStreak":0},)"
    R"("settings":{"isMusicOn":true,"isSoundOn":true,"isHapticsOn":true},"languageCode":"",)"
    R"("languagesProgress":[{"languageCode":"en","currentLevel":0,"inProgressRowIndex":0,)"
    R"("inProgressHintLockLength":0},{"languageCode":"ro","currentLevel":0,"inProgressRowIndex":0,)"
    R"("inProgressHintLockLength":0}],"rewardBoxDateUtc":"","rewardBoxClaimedCount":0,"hasRated":false,)"
    R"("isTutorialCompleted":false})";

// Uses EXPECT because ASSERT cannot be used in a function that returns a value. On a failed parse
// the test goes on with the returned record and usually reports a second mismatch.
SaveData Parsed(std::string_view text) {
    SaveParseResult result = ParseSave(text);
    EXPECT_EQ(result.status, SaveParseStatus::Record) << result.error;
    return result.record;
}

// A record built to strain the writer: integers at their limits, a quote and a line break in a
// quest id, and non-ASCII letters with a backslash in the player name. Its language list has one
// entry instead of the default two, so a reader that merged lists would be caught.
SaveData FullSave() {
    SaveData data;
    data.coins = -5;
    data.hintLetters = 2147483647;
    // Written as a subtraction because 2147483648 does not fit in an int, so negating that literal
    // would not give an int constant.
    data.hintWords = -2147483647 - 1;
    data.dailyQuestDateUtc = "2026-12-24";
    data.dailyQuests = {{"win_levels_3", 2, false}, {"use_hint \"quoted\"\n", 7, true}};
    data.lastDailyRewardClaimUtc = "2026-12-24T00:00:00.0000000Z";
    data.dailyRewardStreak = 6;
    data.trophies = 1234;
    data.claimedRankTierIndex = 3;
    data.playerStats = {"Ștefan Țară \\ /", 5, 9'223'372'036'854'775'807, 11, 22, 33, 44, 55};
    data.settings = {false, true, false};
    data.languageCode = "ro";
    data.languagesProgress = {{"ro", 7, 3, 2}};
    data.rewardBoxDateUtc = "2026-12-25";
    data.rewardBoxClaimedCount = 4;
    data.hasRated = true;
    data.isTutorialCompleted = true;
    return data;
}

TEST(SaveJson, DefaultRecordIsTheDocumentedLineAndReadsBack) {
    EXPECT_EQ(SerializeSave(SaveData{}), DefaultLine);
    EXPECT_EQ(Parsed(DefaultLine), SaveData{});
}

// A double has 53 bits of precision, and near 6.387e17 neighbouring doubles lie 128 apart. A
// parser that went through double would therefore turn 638700000000000001 into a different number,
// so ticks have to stay 64-bit integers all the way.
TEST(SaveJson, RoundTripKeepsEveryFieldIncludingNineteenDigitTicks) {
    for (int64_t ticks : {int64_t{0}, int64_t{638'700'000'000'000'001}, int64_t{9'223'372'036'854'775'807},
                          int64_t{1'234'567'890'123'456'789}}) {
        SaveData data = FullSave();
        data.playerStats.accountCreationAtTicks = ticks;
        const std::string text = SerializeSave(data);
        EXPECT_NE(text.find(std::to_string(ticks)), std::string::npos) << text;
        EXPECT_EQ(Parsed(text), data) << text;
    }
}

TEST(SaveJson, AbsentKeysKeepDefaultsAndUnknownKeysAreIgnored) {
    SaveData expected = FullSave();
    std::string text = SerializeSave(expected);
    // Relies on these two keys being written last. Cutting them off makes them absent, so they
    // must fall back to false although FullSave sets both to true.
    const std::string tail = R"(,"hasRated":true,"isTutorialCompleted":true})";
    ASSERT_TRUE(text.ends_with(tail));
    // "COINS" also shows that key matching is case-sensitive: coins keeps its -5 instead of
    // becoming 9.
    text.replace(text.size() - tail.size(), tail.size(), R"(,"futureField":{"x":[1,2]},"COINS":9})");
    expected.hasRated = false;
    expected.isTutorialCompleted = false;
    EXPECT_EQ(Parsed(text), expected);
}

// The keys come in a different order than the writer uses, and each nested object names a single
// field. The fields it leaves out, such as isMusicOn, must keep their defaults.
TEST(SaveJson, NestedObjectOverwritesOnlyWhatItNamesInAnyKeyOrder) {
    const SaveData data = Parsed(R"({"settings":{"isSoundOn":false},"playerStats":{"bestStreak":4},"coins":7})");
    SaveData expected;
    expected.coins = 7;
    expected.settings.isSoundOn = false;
    expected.playerStats.bestStreak = 4;
    EXPECT_EQ(data, expected);
}

// The default list holds "en" and "ro". A file that lists only "ro" must end with one entry, and
// an empty array must empty the list rather than bring the defaults back.
TEST(SaveJson, ArrayReplacesTheWholeListWithDefaultsPerEntry) {
    EXPECT_EQ(Parsed(R"({"languagesProgress":[{"languageCode":"ro","currentLevel":7}]})").languagesProgress,
              (std::vector<LanguageProgress>{{"ro", 7, 0, 0}}));
    EXPECT_TRUE(Parsed(R"({"languagesProgress":[]})").languagesProgress.empty());
    EXPECT_EQ(Parsed(R"({"dailyQuests":[{"questId":"a"},{"progress":2,"claimed":true}]})").dailyQuests,
              (std::vector<QuestState>{{"a", 0, false}, {"", 2, true}}));
}

TEST(SaveJson, ReadsWithAndWithoutByteOrderMark) {
    EXPECT_EQ(Parsed("\xEF\xBB\xBF" + DefaultLine), SaveData{});
    EXPECT_EQ(Parsed("\xEF\xBB\xBF{\"coins\":1}").coins, 1);
    EXPECT_EQ(Parsed("\r\n {\"coins\":2} \n").coins, 2);
}

// NoRecord covers blank text and valid JSON whose root is not an object; an object inside a root
// array is not looked for. It is kept apart from Error because the save manager treats the two
// differently: an error moves the file aside with a warning, while this case leaves it alone.
TEST(SaveJson, TextWithoutAnObjectIsNoRecord) {
    for (const char* text : {"", "   \r\n\t", "\xEF\xBB\xBF", "\xEF\xBB\xBF  ", "null", "42", "-1.5", "\"save\"",
                             "true", "[]", "[{\"coins\":1}]"}) {
        const SaveParseResult result = ParseSave(text);
        EXPECT_EQ(result.status, SaveParseStatus::NoRecord) << '"' << text << '"';
        EXPECT_EQ(result.record, SaveData{}) << text;
    }
}

struct BadCase {
    const char* text;
    const char* messagePart;  // empty: any message
};

// Number checks go by the written form, not the value: 300.0 and 1e2 are whole numbers yet are
// refused, and null does not mean "use the default". Range cases lie one past the limit, such as
// 2147483648. Messages name the full path with the array index, as in dailyQuests[1]. In the last
// case coins is valid and stands before the bad trophies, yet the record must still hold the
// default coins, so nothing is applied in part.
TEST(SaveJson, InvalidTextOrWrongKindFailsAsAWhole) {
    const BadCase cases[] = {
        {R"({"coins":)", "parse error"},
        {R"({"coins":1)", "parse error"},
        {R"({"coins":1}x)", "parse error"},
        {R"({coins:1})", "parse error"},
        {"\xEF\xBB\xBF{\"coins\":", "parse error"},
        {"{\"playerName\":\"\xC3\"}", "parse error"},  // cut UTF-8 sequence
        {R"({"coins":"300"})", "coins is not a 32-bit integer"},
        {R"({"coins":1.5})", "coins is not a 32-bit integer"},
        {R"({"coins":300.0})", "coins is not a 32-bit integer"},
        {R"({"coins":1e2})", "coins is not a 32-bit integer"},
        {R"({"coins":true})", "coins is not a 32-bit integer"},
        {R"({"coins":null})", "coins is not a 32-bit integer"},
        {R"({"coins":2147483648})", "coins is not a 32-bit integer"},
        {R"({"coins":-2147483649})", "coins is not a 32-bit integer"},
        {R"({"playerStats":{"accountCreationAtTicks":9223372036854775808}})",
         "playerStats.accountCreationAtTicks is not a 64-bit integer"},
        {R"({"playerStats":{"accountCreationAtTicks":-9223372036854775809}})",
         "playerStats.accountCreationAtTicks is not a 64-bit integer"},
        {R"({"playerStats":{"accountCreationAtTicks":6.387e17}})",
         "playerStats.accountCreationAtTicks is not a 64-bit integer"},
        {R"({"hasRated":1})", "hasRated is not true or false"},
        {R"({"languageCode":5})", "languageCode is not a string"},
        {R"({"settings":[]})", "settings is not an object"},
        {R"({"settings":{"isMusicOn":"yes"}})", "settings.isMusicOn is not true or false"},
        {R"({"dailyQuests":{}})", "dailyQuests is not an array"},
        {R"({"dailyQuests":[{"questId":"a"},7]})", "dailyQuests[1] is not an object"},
        {R"({"languagesProgress":[{"currentLevel":-0.5}]})", "languagesProgress[0].currentLevel is not"},
        {R"({"coins":5,"trophies":"x"})", "trophies"},
    };
    for (const BadCase& c : cases) {
        const SaveParseResult result = ParseSave(c.text);
        EXPECT_EQ(result.status, SaveParseStatus::Error) << c.text;
        EXPECT_NE(result.error.find(c.messagePart), std::string::npos) << c.text << " -> " << result.error;
        EXPECT_EQ(result.record, SaveData{}) << c.text;
    }
}

// Builds arrays nested to the given count inside the root object, so the total depth is levels +
// 1. The key is unknown, which shows that the cap also covers values the reader ignores.
std::string UnknownKeyNested(int levels) {
    return R"({"junk":)" + std::string(levels, '[') + std::string(levels, ']') + R"(,"coins":5})";
}

TEST(SaveJson, NestingIsCappedAtSixtyFourLevels) {
    EXPECT_EQ(Parsed(UnknownKeyNested(63)).coins, 5);  // 63 arrays inside the root object
    // 64 arrays plus the root make 65 levels, the first depth refused. A million levels could
    // exhaust the stack of a recursive parser, so the cap has to take effect before the nesting is
    // followed that far.
    for (int levels : {64, 1'000'000}) {
        const SaveParseResult result = ParseSave(UnknownKeyNested(levels));
        EXPECT_EQ(result.status, SaveParseStatus::Error) << levels;
        EXPECT_EQ(result.error, "JSON nests deeper than 64 levels") << levels;
        EXPECT_EQ(result.record, SaveData{}) << levels;
    }
}

// Brackets inside strings (a player's name, say) are text, not nesting.
TEST(SaveJson, BracketsInsideStringsDoNotCountAsNesting) {
    // The middle part is an escaped quote in the JSON text. A depth scan that took it for the end
    // of the string would count the 101 braces after it as nesting and go over the cap of 64.
    const std::string name = std::string(100, '[') + "\\\"{" + std::string(100, '{');
    const SaveData data = Parsed(R"({"playerStats":{"playerName":")" + name + R"("},"coins":7})");
    EXPECT_EQ(data.coins, 7);
    EXPECT_EQ(data.playerStats.playerName.substr(0, 100), std::string(100, '['));
}

// The limits themselves are valid, the counterpart of the cases one past them that must fail. -0
// counts as the integer 0.
TEST(SaveJson, IntegerEdgesInsideTheRangeAreAccepted) {
    const SaveData data = Parsed(R"({"coins":2147483647,"hintWords":-2147483648,"trophies":-0,)"
                                 R"("playerStats":{"accountCreationAtTicks":-9223372036854775808}})");
    EXPECT_EQ(data.coins, 2147483647);
    EXPECT_EQ(data.hintWords, -2147483647 - 1);
    EXPECT_EQ(data.trophies, 0);
    EXPECT_EQ(data.playerStats.accountCreationAtTicks, INT64_MIN);
}

// Random damage to a valid file never crashes the parser, and whatever it accepts writes back to a text
// that reads as the same record.
TEST(SaveJson, DamagedFilesNeverCrashAndAcceptedOnesRoundTrip) {
    const unsigned seed = std::random_device{}();
    // Each run uses a new seed, so this printed value is what makes a failure repeatable: put it
    // in place of the random_device call.
    std::printf("save parser fuzz seed %u\n", seed);
    std::mt19937 random(seed);
    const std::string base = SerializeSave(FullSave());
    const std::string alphabet = "{}[]\":,-.0123456789eE truefalsn\\u\xC3\xA9\xEF\xBB\xBF";
    for (int round = 0; round < 4000; ++round) {
        std::string text = base;
        const int edits = 1 + static_cast<int>(random() % 4);
        // Each round makes one to four edits: replace a byte, erase up to eight, or insert one.
        // Edits work on bytes, so they can split a UTF-8 letter. The empty check matters because
        // the position is taken modulo the size.
        for (int e = 0; e < edits && !text.empty(); ++e) {
            const size_t at = random() % text.size();
            switch (random() % 3) {
                case 0: text[at] = alphabet[random() % alphabet.size()]; break;
                case 1: text.erase(at, 1 + random() % 8); break;
                default: text.insert(at, 1, alphabet[random() % alphabet.size()]); break;
            }
        }
        const SaveParseResult result = ParseSave(text);
        // Rejecting damaged text is a correct outcome, so only accepted records are checked
        // further.
        if (result.status != SaveParseStatus::Record) continue;
        const SaveParseResult again = ParseSave(SerializeSave(result.record));
        ASSERT_EQ(again.status, SaveParseStatus::Record) << "input: " << text;
        ASSERT_EQ(again.record, result.record) << "input: " << text;
    }
}

}  // namespace
}  // namespace tavrin
