/*
 * Reads hand-kept lists of word pairs into a LinkLexicon. Both loaders skip blank lines and lines
 * that start with #, and carry on after a bad line, so one run reports them all. AddExpressions
 * raises words to the upper case of the level files, while VettedLinks::Load demands upper case
 * and a reason and also keeps the pairs in a set of its own.
 */
#include "tools/content-check/LinkLists.h"

#include "game/localization/MiniCsv.h"
#include "game/play/LetterFold.h"
#include "tools/content-check/LetterClass.h"
#include "tools/content-check/NumberedLines.h"

namespace tavrin::content {
namespace {

// Other characters come back unchanged, and the keyboard test in ToLevelCase then decides about
// them.
char16_t UpperLetter(char16_t c) {
    if (c >= u'a' && c <= u'z') return char16_t(c - 32);
    switch (c) {
        case u'\u00E2': return u'\u00C2';
        case u'\u00EE': return u'\u00CE';
        case u'\u0103': return u'\u0102';
        case u'\u0219': return u'\u0218';
        case u'\u021B': return u'\u021A';
        default: return c;
    }
}

std::string CharacterProblem(char16_t c) {
    std::string problem = "has " + DescribeCharacter(c) + ", which the keyboard cannot type";
    // The escapes here are the UTF-8 bytes of U+0219 and U+021B, the letters to use instead.
    if (c == u'\u015E' || c == u'\u015F') problem += " (use \xC8\x99, the comma below)";
    if (c == u'\u0162' || c == u'\u0163') problem += " (use \xC8\x9B, the comma below)";
    return problem;
}

struct Line {
    std::string_view text;
    bool skip = false;
};

Line ContentOf(const NumberedLine& line) {
    std::string_view text = MiniCsv::Trim(line.text);
    return {text, text.empty() || text.front() == '#'};
}

// Splits at the one space, hyphen or plus of a two-word expression; false when there is not exactly one.
bool SplitExpression(std::string_view text, std::string_view& first, std::string_view& second) {
    // "ice cream" and "ice-cream" both split into ice and cream. Two spaces in a row count as two
    // cuts and fail, and so does a cut at either end, which leaves an empty half.
    size_t cut = text.find_first_of(" -+");
    if (cut == std::string_view::npos || text.find_first_of(" -+", cut + 1) != std::string_view::npos) return false;
    first = text.substr(0, cut);
    second = text.substr(cut + 1);
    return !first.empty() && !second.empty();
}

}  // namespace

// problem is written only on failure and never cleared, so callers pass it in empty and test it,
// not the returned word.
std::string ToLevelCase(std::string_view word, std::string& problem) {
    std::u16string units = Utf8ToUtf16(word);
    for (char16_t& c : units) {
        c = UpperLetter(c);
        if (IsKeyboardLetter(c)) continue;
        problem = CharacterProblem(c);
        return {};
    }
    return Utf16ToUtf8(units);
}

std::vector<Finding> AddExpressions(const std::string& file, std::string_view text, LinkLexicon& lexicon) {
    std::vector<Finding> findings;
    for (const NumberedLine& numbered : NonEmptyLines(text)) {
        Line line = ContentOf(numbered);
        if (line.skip) continue;
        std::string_view first, second;
        std::string problem;
        if (!SplitExpression(line.text, first, second)) {
            findings.push_back({file, numbered.number, "\"" + std::string(line.text) + "\" is not two words"});
            continue;
        }
        // The second word is converted only when the first went well, so the message names the
        // first bad letter of the line.
        std::string a = ToLevelCase(first, problem), b = problem.empty() ? ToLevelCase(second, problem) : "";
        // Add runs only when both words are good. Neither can be empty after the split, so false
        // from Add means that the lexicon already had the pair.
        if (!problem.empty()) findings.push_back({file, numbered.number, "\"" + std::string(line.text) + "\" " + problem});
        else if (!lexicon.Add(a, b)) findings.push_back({file, numbered.number, a + " " + b + " is listed twice"});
    }
    return findings;
}

std::vector<Finding> VettedLinks::Load(const std::string& file, std::string_view text, LinkLexicon& lexicon) {
    std::vector<Finding> findings;
    for (const NumberedLine& numbered : NonEmptyLines(text)) {
        Line line = ContentOf(numbered);
        if (line.skip) continue;
        size_t colon = line.text.find(':');
        // Without a colon, substr takes the whole line as the pair and the reason stays empty.
        // Only the first colon cuts, so a reason may contain more of them.
        std::string_view pair = MiniCsv::Trim(line.text.substr(0, colon)), first, second;
        std::string_view reason = colon == std::string_view::npos ? "" : MiniCsv::Trim(line.text.substr(colon + 1));
        auto report = [&](const std::string& m) { findings.push_back({file, numbered.number, m}); };
        // SplitExpression also accepts a hyphen or a plus, which this list does not allow. Further
        // down, _links is asked before the lexicon because an accepted pair is in both, and a
        // repeat would otherwise be reported as already in the lexicon.
        if (!SplitExpression(pair, first, second) || pair.find_first_of("-+") != std::string_view::npos ||
            HasLowerCase(Utf8ToUtf16(pair)))
            report("expected \"FIRST SECOND: reason\" in upper case");
        else if (reason.empty()) report(std::string(pair) + " needs a reason");
        else if (_links.Knows(first, second)) report(std::string(pair) + " is listed twice");
        else if (lexicon.Knows(first, second)) report(std::string(pair) + " is already in the lexicon");
        else {
            // The pair goes into both: the lexicon makes it a known link and a source of rivals,
            // and _links lets the link checks count how much rests on this file.
            _links.Add(std::string(first), std::string(second));
            lexicon.Add(std::string(first), std::string(second));
        }
    }
    return findings;
}

}  // namespace tavrin::content
