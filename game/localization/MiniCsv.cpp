#include "game/localization/MiniCsv.h"

#include "engine/ui/Utf8.h"

namespace tavrin {
namespace {
// Unicode's White_Space property, so a no-break or ideographic space pasted at an end is trimmed too.
bool IsWhiteSpace(char32_t c) {
    return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000;
}

// Length of the white-space character that starts at `pos`, 0 when there is none.
size_t WhiteSpaceAt(std::string_view text, size_t pos) {
    size_t next = pos;
    return IsWhiteSpace(DecodeUtf8(text, next)) ? next - pos : 0;
}

// Length of the white-space character that ends the text, 0 when there is none.
size_t WhiteSpaceAtEnd(std::string_view text) {
    size_t start = text.size();
    while (start > 0 && text.size() - start < 3 && (static_cast<unsigned char>(text[start - 1]) & 0xC0) == 0x80)
        --start;
    if (start == 0) return 0;
    --start;
    const size_t length = WhiteSpaceAt(text, start);
    return start + length == text.size() ? length : 0;
}
}  // namespace

std::string_view MiniCsv::Trim(std::string_view text) {
    while (size_t n = text.empty() ? 0 : WhiteSpaceAt(text, 0)) text.remove_prefix(n);
    while (size_t n = text.empty() ? 0 : WhiteSpaceAtEnd(text)) text.remove_suffix(n);
    return text;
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
