/*
 * Checks words against the Hunspell dictionaries installed on the machine, and the lower-casing
 * applied to them. The lookups need those system files, so a test is skipped where its dictionary
 * is absent.
 */
#include <gtest/gtest.h>

#include "tools/content-check/WordDictionary.h"

namespace tavrin::content {
namespace {

constexpr const char* SystemDictionaries = "/usr/share/hunspell";

std::unique_ptr<HunspellDictionary> OpenOrSkip(const std::string& name) {
    // Open gives null when the dictionary is missing, and the caller has to skip the test before
    // using the pointer.
    return HunspellDictionary::Open(SystemDictionaries, name);
}

TEST(HunspellDictionary, EnglishWordsAreAskedInLowerCase) {
    auto en = OpenOrSkip("en_US");
    if (!en) GTEST_SKIP() << "en_US dictionary not installed";
    EXPECT_EQ(en->Name(), "en_US");
    EXPECT_TRUE(en->Knows("SUN"));
    EXPECT_TRUE(en->Knows("FLOWER"));
    EXPECT_FALSE(en->Knows("FLOWRE"));
}

TEST(HunspellDictionary, RomanianWordsWithCommaBelowLettersAreKnown) {
    auto ro = OpenOrSkip("ro_RO");
    if (!ro) GTEST_SKIP() << "ro_RO dictionary not installed";
    // The literals are split because C and A are hex digits and would otherwise be read as part of
    // the escape before them.
    EXPECT_TRUE(ro->Knows("\xC8\x98" "COAL\xC4\x82"));       // ȘCOALĂ
    EXPECT_TRUE(ro->Knows("\xC8\x9A" "AR\xC4\x82"));         // ȚARĂ
    EXPECT_TRUE(ro->Knows("P\xC3\x82" "INE"));               // PÂINE
    EXPECT_TRUE(ro->Knows("\xC3\x8E" "NCEPUT"));             // ÎNCEPUT
    EXPECT_FALSE(ro->Knows("SCOALA"));                       // the marks are part of the word
}

TEST(HunspellDictionary, MissingDictionaryIsNone) {
    EXPECT_EQ(HunspellDictionary::Open(SystemDictionaries, "xx_NONE"), nullptr);
}

TEST(HunspellDictionary, DictionaryCaseLowersKeyboardAndRomanianCapitals) {
    // Seven capitals are lowered, but the S with cedilla, U+015E, stays as it is: only the
    // comma-below form counts as Romanian here.
    EXPECT_EQ(ToDictionaryCase(u"AZ\u00C2\u00CE\u0102\u0218\u021A\u015E"), u"az\u00E2\u00EE\u0103\u0219\u021B\u015E");
}

}  // namespace
}  // namespace tavrin::content
