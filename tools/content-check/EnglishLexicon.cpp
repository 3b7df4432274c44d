/*
 * Turns WordNet index files and a Hunspell word list into pairs of upper-case words for a
 * LinkLexicon, and sums WordNet's usage counts per word. Each source line is cut down to its first
 * field, and only words made of a to z are kept, which the conversion to upper case depends on.
 */
#include "tools/content-check/EnglishLexicon.h"

#include <charconv>
#include <unordered_set>

#include "engine/core/Resources.h"
#include "tools/content-check/NumberedLines.h"

namespace tavrin::content {
namespace {

constexpr size_t MinClosedPart = 3;

// Two-letter particles that do start real closed compounds (upstairs, indoor, online, bylaw).
bool IsParticle(std::string_view part) { return part == "up" || part == "in" || part == "on" || part == "by"; }

bool IsLowerAscii(std::string_view word) {
    if (word.empty()) return false;
    for (char c : word)
        if (c < 'a' || c > 'z') return false;
    return true;
}

// Expects only a to z, as the callers ensure with IsLowerAscii; the arithmetic would garble any
// other character.
std::string Upper(std::string_view word) {
    std::string upper(word);
    for (char& c : upper) c = char(c - 'a' + 'A');
    return upper;
}

void AddLemma(std::string_view lemma, LinkLexicon& lexicon) {
    // Cuts at the first separator only. "shop_window" gives SHOP WINDOW, while "jack_in_the_box"
    // leaves "in_the_box", whose underscores fail the test below.
    size_t cut = lemma.find_first_of("_-");
    if (cut == std::string_view::npos) return;
    std::string_view first = lemma.substr(0, cut), second = lemma.substr(cut + 1);
    if (IsLowerAscii(first) && IsLowerAscii(second)) lexicon.Add(Upper(first), Upper(second));
}

std::string_view FirstField(std::string_view line, std::string_view separators) {
    // Without a separator find_first_of gives npos, and the whole line is returned.
    return line.substr(0, line.find_first_of(separators));
}

}  // namespace

bool LoadWordNetLinks(const std::filesystem::path& wordnetFolder, LinkLexicon& lexicon) {
    bool any = false;
    for (const char* part : {"noun", "verb", "adj", "adv"}) {
        auto text = ReadFileBytes(wordnetFolder / (std::string("index.") + part));
        if (!text) continue;
        AddWordNetLinks(*text, lexicon);
        any = true;
    }
    return any;
}

void AddWordNetLinks(std::string_view indexText, LinkLexicon& lexicon) {
    // The licence text at the top of an index file is indented with spaces, while entries start
    // with their lemma.
    for (const NumberedLine& line : NonEmptyLines(indexText))
        if (line.text.front() != ' ') AddLemma(FirstField(line.text, " "), lexicon);
}

void AddClosedCompounds(std::string_view dicText, LinkLexicon& lexicon) {
    // Holds views into dicText, not copies, so that text must stay alive until the second loop
    // ends.
    std::unordered_set<std::string_view> stems;
    for (const NumberedLine& line : NonEmptyLines(dicText)) {
        std::string_view stem = FirstField(line.text, "/\t ");
        if (IsLowerAscii(stem)) stems.insert(stem);
    }
    // A second pass is needed because a part may stand later in the list than its compound.
    for (std::string_view stem : stems) {
        // The bound keeps at least three letters for the second part. "online" is tried at 2 and
        // 3: "on" passes as a particle, and ON LINE is added if both are stems.
        for (size_t cut = 2; cut + MinClosedPart <= stem.size(); ++cut) {
            std::string_view first = stem.substr(0, cut), second = stem.substr(cut);
            if (cut < MinClosedPart && !IsParticle(first)) continue;
            if (stems.contains(first) && stems.contains(second)) lexicon.Add(Upper(first), Upper(second));
        }
    }
}

std::unordered_map<std::string, int> ParseSenseCounts(std::string_view cntlistText) {
    std::unordered_map<std::string, int> counts;
    for (const NumberedLine& line : NonEmptyLines(cntlistText)) {
        std::string_view lemma = FirstField(line.text, "%");
        size_t countAt = line.text.find_last_of(' ');
        int count = 0;
        if (!IsLowerAscii(lemma) || countAt == std::string_view::npos) continue;
        std::string_view field = line.text.substr(countAt + 1);
        // Adds up the senses of a word: counts of 12 and 3 on two "shop%" lines give SHOP 15. A
        // count that does not parse skips the line.
        if (std::from_chars(field.data(), field.data() + field.size(), count).ec == std::errc()) counts[Upper(lemma)] += count;
    }
    return counts;
}

}  // namespace tavrin::content
