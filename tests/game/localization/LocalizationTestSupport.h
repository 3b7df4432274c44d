/*
 * Supplies localization tests with English and Romanian tables as files on disk, which the
 * resource loader then reads. Write and Remove change those files while a test runs, so the next
 * load sees an added, replaced or missing language.
 */
#pragma once
#include <filesystem>

#include "engine/core/EngineContext.h"
#include "engine/core/Resources.h"
#include "game/localization/LocalizationService.h"
#include "tests/support/TestSupport.h"

namespace tavrin::test {

// Small string tables under a temporary asset root; the engine context is reset at destruction.
class FixtureTables {
public:
    FixtureTables() {
        std::filesystem::create_directories(Folder());
        Write("en", "hello,Hello\nlevel,Level\nlevel_locked_tooltip,Finish level {0} first\n");
        // Uses CRLF line endings where the English table uses LF, so the tests load both kinds.
        Write("ro", "hello,Salut\r\nlevel,Nivelul\r\nlevel_locked_tooltip,Termină nivelul {0}\r\n");
        Resources::SetRoot(_dir.Path());
        // The index is static and would otherwise carry over from an earlier test.
        LocalizationService::selectedLanguageIndex = 0;
    }
    ~FixtureTables() { EngineContext::Current().Reset(); }
    // A copy would reset the shared engine context a second time when destroyed.
    FixtureTables(const FixtureTables&) = delete;
    FixtureTables& operator=(const FixtureTables&) = delete;

    void Write(const char* code, const std::string& csv) { WriteFile(Folder() / (std::string(code) + ".txt"), csv); }
    void Remove(const char* code) { std::filesystem::remove(Folder() / (std::string(code) + ".txt")); }

private:
    std::filesystem::path Folder() const { return _dir.Path() / "Localization"; }

    TempDir _dir;
};

}  // namespace tavrin::test
