#include "game/play/PlayableLevel.h"

#include "game/play/RowBuffer.h"

namespace tavrin {
namespace {

std::string WordProblem(const std::u16string& word, size_t index) {
    const std::string which = "word " + std::to_string(index + 1);
    if (word.empty()) return which + " is empty";
    if (index == 0) return {};
    // One letter is given, so a single-letter row could never be submitted.
    if (word.size() < 2) return which + " has a single letter";
    if (word.size() > static_cast<size_t>(RowBuffer::MaxWordLength)) return which + " is longer than 15 letters";
    return {};
}

}  // namespace

std::string FindLevelProblem(std::span<const std::u16string> words, size_t rowCount) {
    if (words.size() < 2) return "it needs at least two words";
    if (words.size() > rowCount) return "it has more words than the screen has rows";
    for (size_t i = 0; i < words.size(); ++i)
        if (std::string problem = WordProblem(words[i], i); !problem.empty()) return problem;
    return {};
}

}  // namespace tavrin
