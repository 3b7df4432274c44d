#pragma once
#include <filesystem>
#include <iosfwd>
#include <span>
#include <string>

namespace tavrin::content {

// Where the checker finds its own lists and the Hunspell dictionaries.
struct CheckerSetup {
    std::filesystem::path toolFolder;        // required-keys.txt, allow-<lang>.txt
    std::filesystem::path dictionaryFolder;  // <name>.aff and <name>.dic
};

// tavrin-content-check --lang en|ro LEVELS_FILE [STRINGS_FILE]: prints "file:line: message" findings to out.
// Returns 0 when clean, 1 on any finding, 2 on a usage error or a file that cannot be read.
int RunContentCheck(std::span<const std::string> args, const CheckerSetup& setup, std::ostream& out,
                    std::ostream& err);

}  // namespace tavrin::content
