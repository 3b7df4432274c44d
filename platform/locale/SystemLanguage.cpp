/*
 * Takes the language from the environment by cutting a locale name at its first non-letter.
 */
#include "platform/locale/SystemLanguage.h"

#include <cctype>
#include <cstdlib>

namespace tavrin {

std::string EnvironmentSystemLanguage::CodeFromLocaleName(const std::string& locale) {
    if (locale.empty() || locale == "C" || locale == "POSIX") return "";
    std::string code;
    for (char c : locale) {
        if (!std::isalpha(static_cast<unsigned char>(c))) break;
        code += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return code;
}

std::string EnvironmentSystemLanguage::LanguageCode() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        // An empty variable counts as unset, but "C" does not: LC_ALL=C gives "" even when LANG
        // names a language.
        if (value && *value) return CodeFromLocaleName(value);
    }
    return "";
}

}  // namespace tavrin
