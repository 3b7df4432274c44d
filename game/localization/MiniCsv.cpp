#include "game/localization/MiniCsv.h"

namespace tavrin {
namespace {
constexpr std::string_view WhiteSpace = " \t\v\f\r\n";
}

std::string_view MiniCsv::Trim(std::string_view text) {
    size_t first = text.find_first_not_of(WhiteSpace);
    if (first == std::string_view::npos) return {};
    size_t last = text.find_last_not_of(WhiteSpace);
    return text.substr(first, last - first + 1);
}

MiniCsvLine MiniCsv::ParseLine(std::string_view line) {
    std::string_view trimmed = Trim(line);
    if (trimmed.empty()) return {};
    if (trimmed.front() == '#') return {MiniCsvLineKind::Comment, {}, {}};
    size_t comma = trimmed.find(',');
    if (comma == std::string_view::npos) return {MiniCsvLineKind::NoComma, {}, {}};
    std::string_view key = Trim(trimmed.substr(0, comma));
    if (key.empty()) return {MiniCsvLineKind::EmptyKey, {}, {}};
    return {MiniCsvLineKind::Entry, key, Trim(trimmed.substr(comma + 1))};
}

std::unordered_map<std::string, std::string> MiniCsv::Deserialize(std::string_view csv) {
    std::unordered_map<std::string, std::string> table;
    size_t start = 0;
    while (start < csv.size()) {
        size_t end = csv.find_first_of("\r\n", start);
        if (end == std::string_view::npos) end = csv.size();
        MiniCsvLine line = ParseLine(csv.substr(start, end - start));
        if (line.kind == MiniCsvLineKind::Entry) table.insert_or_assign(std::string(line.key), std::string(line.text));
        start = end + 1;
    }
    return table;
}

}  // namespace tavrin
