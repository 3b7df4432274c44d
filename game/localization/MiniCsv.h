#pragma once
#include <string>
#include <string_view>
#include <unordered_map>

namespace tavrin {

enum class MiniCsvLineKind { Blank, Comment, Entry, NoComma, EmptyKey };

// One line of a string table, its views pointing into the parsed text.
struct MiniCsvLine {
    MiniCsvLineKind kind = MiniCsvLineKind::Blank;
    std::string_view key;
    std::string_view text;
};

// String tables: "key,text" per line, cut at the first comma, both sides trimmed of white space;
// "#" starts a comment line; no header, quoting or escapes; the last line of a repeated key wins.
class MiniCsv {
public:
    static std::unordered_map<std::string, std::string> Deserialize(std::string_view csv);
    // Classifies one line that holds no CR or LF (the content checker reports the skipped kinds).
    static MiniCsvLine ParseLine(std::string_view line);
    static std::string_view Trim(std::string_view text);
};

}  // namespace tavrin
