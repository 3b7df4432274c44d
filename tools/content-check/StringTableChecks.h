#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "tools/content-check/Finding.h"

namespace tavrin::content {

// A key every table must hold with a non-empty text. When the code formats the text, argumentCount
// says how many arguments it passes; -1 when the text is shown as it stands.
struct RequiredKey {
    std::string key;
    int argumentCount = -1;
    int line = 0;
};

// The list of required keys: "key" or "key ARGUMENTS" a line, "#" comments.
struct RequiredKeys {
    std::string file;
    std::vector<RequiredKey> keys;
    // Lines that are neither are reported against the list's own file.
    static RequiredKeys Parse(const std::string& file, std::string_view text, std::vector<Finding>& findings);
};

// A string table's path and text, as read from disk.
struct TableFile {
    std::string file;
    std::string text;
};

// Malformed and repeated lines, required keys missing or empty or with placeholders beyond their
// arguments, and, given the other language's table, every key of it missing or empty here.
std::vector<Finding> CheckStringTable(const TableFile& table, const RequiredKeys& required,
                                      const TableFile* otherLanguage = nullptr);

}  // namespace tavrin::content
