// Level files and the rules of a row: lines and words split back to the text they came from; on a
// playable level every word that the keyboard can type matches once typed or once revealed, and no key
// sequence breaks the row's invariants.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/FuzzCheck.h"
#include "game/play/LetterFold.h"
#include "game/play/LevelText.h"
#include "game/play/PlayableLevel.h"
#include "game/play/RowBuffer.h"

using namespace tavrin;

namespace {
constexpr size_t RowCount = 10;  // rows on the play screen
constexpr size_t MaxLinesChecked = 16;

void CheckInvariants(const RowBuffer& row, char16_t first) {
    FUZZ_CHECK(1 <= row.HintLockLength());
    FUZZ_CHECK(row.HintLockLength() <= row.BufferLength());
    FUZZ_CHECK(row.BufferLength() <= RowBuffer::MaxWordLength);
    FUZZ_CHECK(row.Letters()[0] == first);
}

// Keyboard letters, after the given first one: the screen's A to Z and letters folding to them. A second
// letter equal to the first (after folding) reads as the given letter again, which the content checker
// refuses.
bool KeyboardCanType(std::u16string_view word) {
    for (char16_t c : word)
        if (FoldLetter(c) < u'A' || FoldLetter(c) > u'Z') return false;
    return FoldLetter(word[1]) != FoldLetter(word[0]);
}

void CheckTypingAndRevealing(std::u16string_view word) {
    RowBuffer row;
    FUZZ_CHECK(row.Start(word));
    for (size_t i = 1; i < word.size(); ++i) row.OnKey(FoldLetter(word[i]));
    FUZZ_CHECK(row.Matches(word));
    row.DropTyped();
    row.RevealWord(word);
    FUZZ_CHECK(row.Matches(word));
    FUZZ_CHECK(row.Start(word));
    RowBuffer::RevealResult result = RowBuffer::RevealResult::Revealed;
    for (size_t i = 1; i < word.size(); ++i) result = row.RevealLetter(word);
    FUZZ_CHECK(result == RowBuffer::RevealResult::CompletesWord && row.Matches(word));
}

// The line's bytes as presses of clear, delete, submit and letters on a row of this word.
void CheckKeyStream(std::u16string_view word, std::string_view keys) {
    RowBuffer row;
    FUZZ_CHECK(row.Start(word));
    for (unsigned char b : keys) {
        if (b % 16 == 0) row.ResumeHintLock(word, b / 16);
        else if (b % 16 == 1) row.RevealLetter(word);
        else row.OnKey(b % 16 < 5 ? static_cast<char16_t>(u'0' + b % 16 - 2) : static_cast<char16_t>(u'A' + b % 26));
        CheckInvariants(row, word[0]);
    }
}

void CheckLine(const std::string& line) {
    FUZZ_CHECK(!line.empty() && line.find_first_of("\r\n") == std::string::npos);
    const std::vector<std::string> words = SplitLevelWords(line);
    std::string joined;
    for (size_t i = 0; i < words.size(); ++i) joined += (i ? "," : "") + words[i];
    FUZZ_CHECK(joined == line);
    std::vector<std::u16string> targets;
    for (const std::string& word : words) targets.push_back(Utf8ToUtf16(word));
    if (!FindLevelProblem(targets, RowCount).empty()) return;
    for (size_t i = 1; i < targets.size(); ++i) {
        if (KeyboardCanType(targets[i])) CheckTypingAndRevealing(targets[i]);
        CheckKeyStream(targets[i], line);
    }
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::vector<std::string> lines = SplitLevelLines(text);
    for (size_t i = 0; i < lines.size() && i < MaxLinesChecked; ++i) CheckLine(lines[i]);
    return 0;
}
