#pragma once
#include <string>
#include <string_view>

namespace tavrin {

// Letters are UTF-16 code units; every length and index in play counts them.

// The Romanian capitals with marks compare as their keyboard letters. Nothing else is folded: lower
// case and the cedilla forms U+015E and U+0162 stay as they are.
constexpr char16_t FoldLetter(char16_t letter) {
    switch (letter) {
        case u'\u00C2': return u'A';
        case u'\u00CE': return u'I';
        case u'\u0102': return u'A';
        case u'\u0218': return u'S';
        case u'\u021A': return u'T';
        default: return letter;
    }
}

// The on-screen keyboard types A to Z; a letter that folds to one of them can be typed too.
constexpr bool CanTypeLetter(char16_t letter) {
    const char16_t folded = FoldLetter(letter);
    return folded >= u'A' && folded <= u'Z';
}

// True when the typed letters spell the target after folding both sides; lengths must match exactly.
bool EqualsNormalized(const char16_t* typed, int typedLength, std::u16string_view target);

// Invalid input becomes U+FFFD (one per maximal ill-formed subsequence), never an error.
std::u16string Utf8ToUtf16(std::string_view utf8);
// False when decoding would have to replace something.
bool IsValidUtf8(std::string_view utf8);
// Unpaired surrogates become U+FFFD.
std::string Utf16ToUtf8(std::u16string_view utf16);
// The same, appended to `out`: a reused string with enough capacity never allocates.
void AppendUtf16AsUtf8(std::string& out, std::u16string_view utf16);

}  // namespace tavrin
