/*
 * Table checks for two pure helpers: one takes the language code from a locale name, the other
 * decides which addresses may be opened.
 */
#include <gtest/gtest.h>

#include "platform/browser/Browser.h"
#include "platform/locale/SystemLanguage.h"

namespace tavrin {
namespace {

TEST(SystemLanguage, CodeFromLocaleNames) {
    // The code is the part before the underscore in lower case. C, POSIX and an empty name carry
    // no language and give an empty code.
    const std::pair<const char*, const char*> cases[] = {
        {"ro_RO.UTF-8", "ro"}, {"en_US", "en"}, {"de", "de"}, {"C", ""}, {"POSIX", ""}, {"", ""}, {"RO_ro", "ro"},
    };
    for (auto [locale, code] : cases) EXPECT_EQ(EnvironmentSystemLanguage::CodeFromLocaleName(locale), code) << locale;
}

TEST(Browser, OnlyPlainWebAddressesAreOpenable) {
    EXPECT_TRUE(Browser::IsOpenableWebAddress("https://tavrin.example/support?lang=ro"));
    EXPECT_TRUE(Browser::IsOpenableWebAddress("http://tavrin.example"));
    for (const char* bad : {"file:///etc/passwd", "javascript:alert(1)", "https://a b", "--help", "https://x\n",
                            "ftp://x", ""})
        EXPECT_FALSE(Browser::IsOpenableWebAddress(bad)) << bad;
}

}  // namespace
}  // namespace tavrin
