/*
 * Checks the plain format of a level file, where each non-empty line is one chain, and returns the
 * findings in line order. A line is compared with the earlier ones, tested for valid UTF-8, then
 * split into words that go through the letter, second letter, length and dictionary checks. The
 * checks add bare messages, and CheckLine puts the file and line number on them at the end. One
 * checker serves the whole file, because earlier chains and dictionary answers are remembered from
 * line to line.
 */
#include "tools/content-check/LevelChecks.h"

#include <algorithm>
#include <unordered_map>

#include "game/play/LetterFold.h"
#include "game/play/LevelText.h"
#include "tools/content-check/LetterClass.h"
#include "tools/content-check/NumberedLines.h"

namespace tavrin::content {
namespace {

using Messages = std::vector<std::string>;

std::string Quoted(std::string_view word) { return "\"" + std::string(word) + "\""; }

std::string WordLabel(size_t index, std::string_view word) {
    return (index == 0 ? "opening word " : "word " + std::to_string(index + 1) + " ") + Quoted(word);
}

// Decoding and encoding again gives the same bytes only when nothing was replaced or dropped on
// the way.
bool IsValidUtf8(std::string_view text) { return Utf16ToUtf8(Utf8ToUtf16(text)) == text; }

// Only the capitals with a cedilla need a hint here: the small ones, U+015F and U+0163, count as
// lower case, so CheckLetters does not pass them on.
std::string UnusableLetterHint(char16_t c) {
    if (c == u'\u015E') return " (use U+0218 with the comma below)";
    if (c == u'\u0162') return " (use U+021A with the comma below)";
    return {};
}

// Edge white space, then lower case, then the first letter no key can type; true when none was found.
bool CheckLetters(const std::string& label, std::u16string_view word, Messages& out) {
    // For a word of nothing but white space, first runs to the end and inner is empty, so the
    // white space message is the only one.
    size_t first = 0, last = word.size(), before = out.size();
    while (first < last && IsWhiteSpace(word[first])) ++first;
    while (last > first && IsWhiteSpace(word[last - 1])) --last;
    if (first > 0 || last < word.size()) out.push_back(label + " has white space around it");
    std::u16string_view inner = word.substr(first, last - first);
    if (HasLowerCase(inner)) out.push_back(label + " has lower case letters");
    // Lower case letters are passed over because they have their own message above. The search
    // stops at the first bad letter, so a word gets three messages from here at most.
    auto bad = std::find_if(inner.begin(), inner.end(),
                            [](char16_t c) { return !IsKeyboardLetter(c) && !IsLowerCaseLetter(c); });
    if (bad != inner.end())
        out.push_back(label + " has " + DescribeCharacter(*bad) + ", which the keyboard cannot type" +
                      UnusableLetterHint(*bad));
    return out.size() == before;
}

// At the start of a row play ignores a key that is the given first letter or folds to it, so a word whose
// second letter folds to its first (EEL, ȘS...) could never be typed in full.
void CheckSecondLetterTypable(const std::string& label, size_t index, std::u16string_view word, Messages& out) {
    // The size test must come before word[1] is read.
    if (index == 0 || word.size() < 2 || FoldLetter(word[0]) != FoldLetter(word[1])) return;
    out.push_back(label + " cannot be typed: its second letter is taken for the given first letter again");
}

void CheckLength(const std::string& label, size_t index, size_t length, const LevelRules& rules, Messages& out) {
    // With the default rules a word to solve has 2 to 15 characters, while the opening word may be
    // a single letter. Lengths are in UTF-16 units, so Ș counts as one although it takes two bytes
    // in the file.
    size_t minimum = index == 0 ? 1 : 2, maximum = size_t(rules.maxWordLength);
    if (length >= minimum && length <= maximum) return;
    out.push_back(label + " is " + std::to_string(length) + " characters long; " +
                  (index == 0 ? "the opening word needs " : "a word to solve needs ") + std::to_string(minimum) +
                  " to " + std::to_string(maximum));
}

void CheckChainSize(size_t words, const LevelRules& rules, Messages& out) {
    // With the default rules 4 to 10 words pass, and 3 or 11 give a finding.
    if (words > size_t(rules.playRows))
        out.push_back("chain has " + std::to_string(words) + " words; the play screen has " +
                      std::to_string(rules.playRows) + " rows");
    if (words < size_t(rules.minChainWords))
        out.push_back("chain has " + std::to_string(words) + " words; a level needs at least " +
                      std::to_string(rules.minChainWords));
}

class LevelChecker {
public:
    LevelChecker(const std::string& file, WordSource words, const LevelRules& rules)
        : _file(file), _words(words), _rules(rules) {}

    void CheckLine(const NumberedLine& line) {
        Messages messages;
        // try_emplace keeps the number of the first line with this text, so a third copy points at
        // the first one too, not at the second.
        if (auto seen = _chains.try_emplace(std::string(line.text), line.number); !seen.second)
            messages.push_back("chain repeats line " + std::to_string(seen.first->second));
        if (!IsValidUtf8(line.text)) {
            messages.push_back("line is not valid UTF-8");
        } else {
            // Words are split only from valid text; broken bytes would give misleading letter
            // findings on top of the UTF-8 one.
            CheckWords(SplitLevelWords(line.text), messages);
        }
        for (std::string& m : messages) _findings.push_back({_file, line.number, std::move(m)});
    }

    std::vector<Finding> TakeFindings() { return std::move(_findings); }

private:
    void CheckWords(const std::vector<std::string>& words, Messages& out) {
        CheckChainSize(words.size(), _rules, out);
        for (size_t i = 0; i < words.size(); ++i) CheckWord(i, words[i], out);
    }

    void CheckWord(size_t index, const std::string& word, Messages& out) {
        std::string label = WordLabel(index, word);
        if (word.empty()) {
            out.push_back((index == 0 ? "opening word" : "word " + std::to_string(index + 1)) + " is empty");
            return;
        }
        std::u16string units = Utf8ToUtf16(word);
        bool clean = CheckLetters(label, units, out);
        CheckSecondLetterTypable(label, index, units, out);
        CheckLength(label, index, units.size(), _rules, out);
        // A word with a letter finding is not looked up, so one slip does not also count as an
        // unknown word. Without a dictionary IsKnown returns true, which keeps the Name() call
        // below from reaching a null pointer.
        if (clean && !IsKnown(word))
            out.push_back(Quoted(word) + " is not in the " + _words.dictionary->Name() + " dictionary");
    }

    bool IsKnown(const std::string& word) {
        if (!_words.dictionary || (_words.allowed && _words.allowed->Contains(word))) return true;
        // The false is a placeholder that the lookup overwrites at once; a word that comes back
        // later in the file is answered from the map and does not reach the dictionary again.
        auto [it, added] = _known.try_emplace(word, false);
        if (added) it->second = _words.dictionary->Knows(word);
        return it->second;
    }

    // The file name and the rules are held by reference, so they must outlive the checker;
    // CheckLevelText keeps it as a local for that reason.
    const std::string& _file;
    WordSource _words;
    const LevelRules& _rules;
    std::unordered_map<std::string, int> _chains;
    std::unordered_map<std::string, bool> _known;
    std::vector<Finding> _findings;
};

}  // namespace

std::vector<Finding> CheckLevelText(const std::string& file, std::string_view text, WordSource words,
                                    const LevelRules& rules) {
    LevelChecker checker(file, words, rules);
    for (const NumberedLine& line : NonEmptyLines(text)) checker.CheckLine(line);
    return checker.TakeFindings();
}

}  // namespace tavrin::content
