#pragma once
#include <string>
#include <string_view>

namespace tavrin {

// The text of a single-line field and its caret, edited the way keys edit it. Lengths, the caret and the
// character limit count code points. Line breaks, control characters and undecodable bytes never enter.
class TextEditBuffer {
public:
    const std::string& Text() const { return _utf8; }
    int Length() const { return static_cast<int>(_chars.size()); }
    int Caret() const { return _caret; }
    void SetCaret(int index);

    // 0: no limit. Cuts the text when it is longer.
    int CharacterLimit() const { return _limit; }
    void SetCharacterLimit(int limit);

    // Replaces the text (filtered and cut to the limit) and puts the caret at its end. True when it changed.
    bool Assign(std::string_view utf8);
    // Typed text at the caret, as much as the limit leaves room for. True when anything went in.
    bool Insert(std::string_view utf8);
    bool Backspace();
    bool Delete();
    void MoveLeft() { SetCaret(_caret - 1); }
    void MoveRight() { SetCaret(_caret + 1); }
    void Home() { _caret = 0; }
    void End() { _caret = Length(); }

private:
    bool Full() const { return _limit > 0 && Length() >= _limit; }
    void Encode();

    std::u32string _chars;
    std::string _utf8;
    int _caret = 0;
    int _limit = 0;
};

}  // namespace tavrin
