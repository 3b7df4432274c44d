/*
 * Checks one string table against a list of required keys and, when given, against the table of
 * another language. Both tables go through the same reader into maps from key to text and line,
 * and the checks then compare those maps and append findings. A bad text is reported at its line
 * in the table, while a key the table lacks is reported where the list or the other table names
 * it.
 */
#include "tools/content-check/StringTableChecks.h"

#include <charconv>
#include <map>
#include <optional>
#include <sstream>

#include "game/localization/CompositeFormat.h"
#include "game/localization/MiniCsv.h"
#include "tools/content-check/NumberedLines.h"

namespace tavrin::content {
namespace {

struct Entry {
    int line = 0;
    std::string text;
};
using Entries = std::map<std::string, Entry>;

std::string Quoted(std::string_view key) { return "\"" + std::string(key) + "\""; }

// The entries the game would load (the last line of a key wins), reporting lines it would skip.
Entries ReadEntries(const TableFile& table, std::vector<Finding>* findings) {
    Entries entries;
    for (const NumberedLine& line : NonEmptyLines(table.text)) {
        MiniCsvLine parsed = MiniCsv::ParseLine(line.text);
        auto report = [&](std::string message) {
            // Null findings keep the other language's table quiet: only its entries are wanted,
            // and its own bad lines are not reported.
            if (findings) findings->push_back({table.file, line.number, std::move(message)});
        };
        if (parsed.kind == MiniCsvLineKind::NoComma) report("line has no comma between a key and its text");
        if (parsed.kind == MiniCsvLineKind::EmptyKey) report("line has no key before its comma");
        if (parsed.kind != MiniCsvLineKind::Entry) continue;
        auto [it, added] = entries.try_emplace(std::string(parsed.key), Entry{line.number, std::string(parsed.text)});
        if (added) continue;
        report("key " + Quoted(parsed.key) + " repeats line " + std::to_string(it->second.line) +
               "; the later text wins");
        it->second = {line.number, std::string(parsed.text)};
    }
    return entries;
}

void CheckMissingRequired(const TableFile& table, const Entries& entries, const RequiredKeys& required,
                          std::vector<Finding>& out) {
    for (const RequiredKey& r : required.keys) {
        if (!entries.contains(r.key))
            out.push_back({required.file, r.line, "key " + Quoted(r.key) + " is missing from " + table.file});
    }
}

void CheckPlaceholders(const TableFile& table, const Entries& entries, const RequiredKeys& required,
                       std::vector<Finding>& out) {
    for (const RequiredKey& r : required.keys) {
        auto it = entries.find(r.key);
        // An absent key is left to CheckMissingRequired. A negative count means the text is never
        // formatted, so its braces are not checked; a count of 0 is still checked.
        if (it == entries.end() || r.argumentCount < 0) continue;
        if (IsValidCompositeFormat(it->second.text, size_t(r.argumentCount))) continue;
        out.push_back({table.file, it->second.line,
                       "text of " + Quoted(r.key) + " has a malformed brace or a placeholder beyond its " +
                           std::to_string(r.argumentCount) + " argument(s)"});
    }
}

bool IsListed(const std::string& key, const RequiredKeys& required) {
    for (const RequiredKey& r : required.keys)
        if (r.key == key) return true;
    return false;
}

// Keys of the required list are reported once, against the list.
void CheckAgainstOther(const TableFile& table, const Entries& entries, const RequiredKeys& required,
                       const TableFile& other, const Entries& otherEntries, std::vector<Finding>& out) {
    // The map is sorted, so these findings come in key order, not in line order.
    for (const auto& [key, entry] : otherEntries) {
        if (!entries.contains(key) && !IsListed(key, required))
            out.push_back({other.file, entry.line, "key " + Quoted(key) + " is missing from " + table.file});
    }
}


// An empty text counts only when the key is required or the other table has it too, whatever the
// text there. A key that only this table holds may be empty.
void CheckEmpty(const TableFile& table, const Entries& entries, const RequiredKeys& required,
                const Entries& otherEntries, std::vector<Finding>& out) {
    for (const auto& [key, entry] : entries) {
        if (entry.text.empty() && (IsListed(key, required) || otherEntries.contains(key)))
            out.push_back({table.file, entry.line, "key " + Quoted(key) + " has an empty text"});
    }
}

// Splits on white space: "title" gives a count of -1 and "score 2" gives 2, while "score 2 x",
// "score 2x" and "score -1" give nothing and so become a finding in Parse.
std::optional<RequiredKey> ParseRequiredLine(std::string_view line, int number) {
    std::istringstream in{std::string(line)};
    std::string key, count, extra;
    in >> key >> count >> extra;
    if (!extra.empty()) return std::nullopt;
    RequiredKey r{key, -1, number};
    if (count.empty()) return r;
    auto [end, ec] = std::from_chars(count.data(), count.data() + count.size(), r.argumentCount);
    // from_chars stops at the first character that is not part of the number, so the end must be
    // compared too, or "2x" would pass as 2.
    if (ec != std::errc() || end != count.data() + count.size() || r.argumentCount < 0) return std::nullopt;
    return r;
}

}  // namespace

RequiredKeys RequiredKeys::Parse(const std::string& file, std::string_view text, std::vector<Finding>& findings) {
    RequiredKeys required{file, {}};
    for (const NumberedLine& line : NonEmptyLines(text)) {
        // Trimming comes first so that an indented "#" still starts a comment and a line of blanks
        // is skipped.
        std::string_view trimmed = MiniCsv::Trim(line.text);
        if (trimmed.empty() || trimmed.front() == '#') continue;
        auto key = ParseRequiredLine(trimmed, line.number);
        if (key) required.keys.push_back(std::move(*key));
        else findings.push_back({file, line.number, "expected a key and an optional argument count"});
    }
    return required;
}

std::vector<Finding> CheckStringTable(const TableFile& table, const RequiredKeys& required,
                                      const TableFile* otherLanguage) {
    std::vector<Finding> findings;
    Entries entries = ReadEntries(table, &findings);
    // Without another table the map is empty, and CheckEmpty then looks at required keys only.
    Entries otherEntries = otherLanguage ? ReadEntries(*otherLanguage, nullptr) : Entries{};
    // The table's own lines first, then the keys it lacks, which point at where they are defined.
    CheckPlaceholders(table, entries, required, findings);
    CheckEmpty(table, entries, required, otherEntries, findings);
    CheckMissingRequired(table, entries, required, findings);
    if (otherLanguage) CheckAgainstOther(table, entries, required, *otherLanguage, otherEntries, findings);
    return findings;
}

}  // namespace tavrin::content
