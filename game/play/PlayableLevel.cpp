/*
 * Checks a level's words before play and describes the first problem found, or returns an empty
 * string. FindEncodingProblem works on the raw bytes and FindLevelProblem on decoded words, so the
 * byte check belongs before decoding. Messages number words from 1.
 */
#include "game/play/PlayableLevel.h"

#include <algorithm>
#include <cstdio>

#include "game/play/LetterFold.h"
#include "game/play/RowBuffer.h"

namespace tavrin {
namespace {

// A row could never be finished by typing, and the opening word is drawn from the same letters.
std::string LetterProblem(const std::u16string& word, const std::string& which) {
    const auto bad = std::find_if_not(word.begin(), word.end(), CanTypeLetter);
    if (bad == word.end()) return {};
    char code[16];
    // One UTF-16 unit needs at most four hex digits, so the text always fits the buffer.
    std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(*bad));
    return which + " has a letter the keyboard cannot type (" + code + ")";
}

std::string WordProblem(const std::u16string& word, size_t index) {
    const std::string which = "word " + std::to_string(index + 1);
    if (word.empty()) return which + " is empty";
    if (std::string problem = LetterProblem(word, which); !problem.empty()) return problem;
    // The opening word is not typed, so the length limits below skip it: a lone "A" passes as word
    // 1 but fails as word 2.
    if (index == 0) return {};
    // One letter is given, so a single-letter row could never be submitted.
    if (word.size() < 2) return which + " has a single letter";
    if (word.size() > static_cast<size_t>(RowBuffer::MaxWordLength)) return which + " is longer than 15 letters";
    return {};
}

}  // namespace

std::string FindLevelProblem(std::span<const std::u16string> words, size_t rowCount) {
    if (words.size() < 2) return "it needs at least two words";
    // The opening word takes up a screen row too, so all words are counted.
    if (words.size() > rowCount) return "it has more words than the screen has rows";
    for (size_t i = 0; i < words.size(); ++i)
        if (std::string problem = WordProblem(words[i], i); !problem.empty()) return problem;
    return {};
}

std::string FindEncodingProblem(const std::vector<std::string>& words) {
    for (size_t i = 0; i < words.size(); ++i)
        if (!IsValidUtf8(words[i])) return "word " + std::to_string(i + 1) + " is not valid UTF-8";
    return {};
}

}  // namespace tavrin
