/*
 * Edits a caret-addressed string of code points and keeps a UTF-8 copy of it for readers. _chars
 * is the master; each method that changes it calls Encode before returning, so Text() matches. The
 * caret stays between 0 and Length().
 */
#include "engine/ui/TextEditBuffer.h"

#include <algorithm>

#include "engine/ui/Utf8.h"

namespace tavrin {
namespace {
bool Accepted(char32_t c) {
    if (c < 0x20 || (c >= 0x7F && c <= 0x9F)) return false;  // C0, DEL, C1
    // ReplacementCharacter is refused even when the input spells it out.
    return c != ReplacementCharacter && c != 0x2028 && c != 0x2029;
}
}  // namespace

void TextEditBuffer::Encode() {
    _utf8.clear();
    for (char32_t c : _chars) AppendUtf8(_utf8, c);
}

void TextEditBuffer::SetCaret(int index) { _caret = std::clamp(index, 0, Length()); }

void TextEditBuffer::SetCharacterLimit(int limit) {
    // A negative limit becomes 0 and so lifts the limit.
    _limit = std::max(0, limit);
    if (_limit == 0 || Length() <= _limit) return;
    _chars.resize(static_cast<size_t>(_limit));
    _caret = std::min(_caret, _limit);
    Encode();
}

bool TextEditBuffer::Assign(std::string_view utf8) {
    // The comparison sees filtered text: assigning "a\n" over "a" returns false, though the caret
    // still moves to the end.
    const std::u32string before = _chars;
    _chars.clear();
    _caret = 0;
    Insert(utf8);
    Encode();  // also when nothing went in: the old text is gone
    return _chars != before;
}

bool TextEditBuffer::Insert(std::string_view utf8) {
    bool changed = false;
    // Only DecodeUtf8 advances pos. Refused characters use up no room: with limit 3 and "ab" held,
    // inserting "\ncd" skips the break, adds c and stops.
    for (size_t pos = 0; pos < utf8.size() && !Full();) {
        const char32_t c = DecodeUtf8(utf8, pos);
        if (!Accepted(c)) continue;
        _chars.insert(_chars.begin() + _caret, c);
        ++_caret;
        changed = true;
    }
    if (changed) Encode();
    return changed;
}

bool TextEditBuffer::Backspace() {
    if (_caret == 0) return false;
    _chars.erase(static_cast<size_t>(--_caret), 1);
    Encode();
    return true;
}

bool TextEditBuffer::Delete() {
    if (_caret >= Length()) return false;
    _chars.erase(static_cast<size_t>(_caret), 1);
    Encode();
    return true;
}

}  // namespace tavrin
