#pragma once
#include <array>
#include <string>
#include <string_view>

namespace tavrin {

// The letters of the row being solved: fixed letters first (the given first letter plus revealed ones),
// then typed letters. Pure rules, no scene: the play screen drives motion and sound around it.
// Invariant: 1 <= HintLockLength() <= BufferLength() <= MaxWordLength once a row has started.
class RowBuffer {
public:
    static constexpr int MaxWordLength = 15;
    static constexpr char16_t KeyClear = u'0';
    static constexpr char16_t KeyDelete = u'1';
    static constexpr char16_t KeySubmit = u'2';
    static constexpr std::string_view HintColorTagOpen = "<color=#3C9AF2>";
    static constexpr std::string_view HintColorTagClose = "</color>";

    enum class KeyResult { Ignored, Changed, Submit };
    enum class RevealResult { Nothing, Revealed, CompletesWord };

    // The row starts with its word's first letter fixed; an empty word has no row to start.
    bool Start(std::u16string_view word);

    // Clear, delete, submit and typed letters; Changed means the row text needs redrawing.
    KeyResult OnKey(char16_t key);
    // Typed letters go, fixed letters stay.
    void DropTyped() { _bufferLength = _hintLockLength; }
    bool Matches(std::u16string_view target) const;

    // Fixes the next letter of the word, after dropping what was typed.
    RevealResult RevealLetter(std::u16string_view target);
    // Fixes every letter of the word (as far as the buffer holds them).
    void RevealWord(std::u16string_view target);
    // Restores fixed letters from a resume point; false (nothing changed) when saved is out of range.
    bool ResumeHintLock(std::u16string_view target, int saved);

    // The row label: fixed letters after the first drawn in the hint colour, typed letters plain.
    // Writes into `out` (cleared first) so a caller can reuse its capacity.
    void WriteRowText(std::string& out) const;
    std::string RowText() const;

    int BufferLength() const { return _bufferLength; }
    int HintLockLength() const { return _hintLockLength; }
    char16_t BufferFirstChar() const { return _bufferFirstChar; }
    std::u16string_view Letters() const { return {_buffer.data(), static_cast<size_t>(_bufferLength)}; }

private:
    bool RepeatsFirstLetter(char16_t key) const;
    void CopyFrom(std::u16string_view target, int from, int to);

    std::array<char16_t, MaxWordLength> _buffer{};
    int _bufferLength = 0;
    int _hintLockLength = 0;
    char16_t _bufferFirstChar = 0;
};

}  // namespace tavrin
