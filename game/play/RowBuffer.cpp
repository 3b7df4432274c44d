/*
 * Holds the letters of one row as a single array with two lengths: positions below the hint lock
 * are fixed, those from there to the buffer length are typed. Start fixes the first letter, OnKey
 * edits only the typed tail, and the reveal and resume calls move the lock by copying from the
 * target word. The target is passed in on each call, so it must be the word given to Start.
 */
#include "game/play/RowBuffer.h"

#include <algorithm>

#include "game/play/LetterFold.h"

namespace tavrin {
namespace {

int LengthOf(std::u16string_view word) { return static_cast<int>(word.size()); }

}  // namespace

bool RowBuffer::Start(std::u16string_view word) {
    // Zero lengths mark the buffer as not started; OnKey and the reveal and resume calls then
    // change nothing.
    _bufferLength = _hintLockLength = 0;
    _bufferFirstChar = 0;
    if (word.empty()) return false;
    _bufferFirstChar = _buffer[0] = word[0];
    _bufferLength = _hintLockLength = 1;
    return true;
}

// A player types a whole word from its first letter, as the letter itself (a Romanian keyboard) or as the
// keyboard letter it folds to; either way the given letter is not typed twice.
bool RowBuffer::RepeatsFirstLetter(char16_t key) const {
    return key == _bufferFirstChar || key == FoldLetter(_bufferFirstChar);
}

RowBuffer::KeyResult RowBuffer::OnKey(char16_t key) {
    if (_bufferLength == 0) return KeyResult::Ignored;
    // Applies only while the given letter stands alone; later on the same key is an ordinary
    // letter.
    if (_bufferLength == 1 && RepeatsFirstLetter(key)) return KeyResult::Ignored;
    switch (key) {
        case KeySubmit: return KeyResult::Submit;
        case KeyDelete:
            if (_bufferLength <= _hintLockLength) return KeyResult::Ignored;
            --_bufferLength;
            return KeyResult::Changed;
        case KeyClear: DropTyped(); return KeyResult::Changed;
        default:
            if (_bufferLength >= MaxWordLength) return KeyResult::Ignored;
            _buffer[_bufferLength++] = key;
            return KeyResult::Changed;
    }
}

bool RowBuffer::Matches(std::u16string_view target) const {
    return EqualsNormalized(_buffer.data(), _bufferLength, target);
}

RowBuffer::RevealResult RowBuffer::RevealLetter(std::u16string_view target) {
    DropTyped();
    if (_bufferLength == 0 || _hintLockLength >= LengthOf(target) || _hintLockLength >= MaxWordLength)
        return RevealResult::Nothing;
    // With 4 of 5 letters fixed, the fifth is copied at index 4 and the lock reaches 5, which
    // reports CompletesWord.
    CopyFrom(target, _hintLockLength, _hintLockLength + 1);
    return _hintLockLength == LengthOf(target) ? RevealResult::CompletesWord : RevealResult::Revealed;
}

void RowBuffer::RevealWord(std::u16string_view target) {
    DropTyped();
    const int end = std::min(LengthOf(target), MaxWordLength);
    if (_bufferLength == 0 || end < _hintLockLength) return;
    CopyFrom(target, _hintLockLength, end);
}

bool RowBuffer::ResumeHintLock(std::u16string_view target, int saved) {
    // A lock of 1 is what Start already gives and a full-length one would leave nothing to type,
    // so a five-letter word accepts 2 to 4.
    if (_bufferLength == 0 || saved < 2 || saved >= LengthOf(target) || saved > MaxWordLength) return false;
    CopyFrom(target, 0, saved);
    return true;
}

void RowBuffer::CopyFrom(std::u16string_view target, int from, int to) {
    for (int i = from; i < to; ++i) _buffer[i] = target[i];
    _bufferLength = _hintLockLength = to;
}

void RowBuffer::WriteRowText(std::string& out) const {
    out.clear();
    const std::u16string_view letters = Letters();
    if (_hintLockLength < 2) {
        AppendUtf16AsUtf8(out, letters);
        return;
    }
    // The given first letter is never coloured, only revealed ones.
    const auto lock = static_cast<size_t>(_hintLockLength);
    // With tavan and a lock of 3 this gives t, then av inside the colour tags, then the typed
    // letters.
    AppendUtf16AsUtf8(out, letters.substr(0, 1));
    out += HintColorTagOpen;
    AppendUtf16AsUtf8(out, letters.substr(1, lock - 1));
    out += HintColorTagClose;
    AppendUtf16AsUtf8(out, letters.substr(lock));
}

std::string RowBuffer::RowText() const {
    std::string out;
    WriteRowText(out);
    return out;
}

}  // namespace tavrin
