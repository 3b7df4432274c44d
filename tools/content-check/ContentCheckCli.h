#pragma once
#include <filesystem>
#include <iosfwd>
#include <span>
#include <string>

namespace tavrin::content {

// Where the checker finds its own lists, the Hunspell dictionaries and WordNet.
struct CheckerSetup {
    std::filesystem::path toolFolder;        // required-keys.txt, allow-<lang>.txt, lexicon/
    std::filesystem::path dictionaryFolder;  // <name>.aff and <name>.dic
    std::filesystem::path wordnetFolder;     // index.noun ... and cntlist.rev
};

// tavrin-content-check --lang en|ro [--links] [--warnings] LEVELS_FILE [STRINGS_FILE]: prints "file:line: message"
// findings to out; --stats prints figures of the level file, --partners WORD the known links of a word.
// Returns 0 when clean, 1 on any finding, 2 on a usage error or a file that cannot be read.
int RunContentCheck(std::span<const std::string> args, const CheckerSetup& setup, std::ostream& out,
                    std::ostream& err);

}  // namespace tavrin::content
