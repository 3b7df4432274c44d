#pragma once
#include <string>

namespace tavrin {

// The device's language as a lower-case ISO 639-1 code ("ro", "en", ...), or "" when unknown.
class SystemLanguage {
public:
    virtual ~SystemLanguage() = default;
    virtual std::string LanguageCode() = 0;
};

// Desktop: the first of LC_ALL, LC_MESSAGES, LANG that is set, e.g. "ro_RO.UTF-8" gives "ro".
class EnvironmentSystemLanguage final : public SystemLanguage {
public:
    std::string LanguageCode() override;
    static std::string CodeFromLocaleName(const std::string& locale);
};

class FixedSystemLanguage final : public SystemLanguage {
public:
    explicit FixedSystemLanguage(std::string code) : _code(std::move(code)) {}
    std::string LanguageCode() override { return _code; }

private:
    std::string _code;
};

}  // namespace tavrin
