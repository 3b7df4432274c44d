/*
 * Compares the first two letters after folding; words shorter than two letters never match.
 */
#include "tools/content-check/RepeatedStart.h"

#include "game/play/LetterFold.h"

namespace tavrin::content {

bool StartsWithFoldedTwin(std::u16string_view word) {
    return word.size() >= 2 && FoldLetter(word[0]) == FoldLetter(word[1]);
}

}  // namespace tavrin::content
