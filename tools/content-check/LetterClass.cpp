/*
 * Sorts single UTF-16 units into keyboard letters, lower case letters and white space, and words
 * one for a message. The tests are fixed ranges that do not depend on the locale.
 */
#include "tools/content-check/LetterClass.h"

#include <algorithm>
#include <cstdio>

#include "game/play/LetterFold.h"

namespace tavrin::content {
namespace {

// Latin Extended-A pairs capitals and small letters; the parity of the small ones flips twice.
bool IsLowerInExtendedA(char16_t c) {
    if (c == u'\u0138' || c == u'\u0149' || c == u'\u017F') return true;
    if (c == u'\u0178') return false;
    // In these two runs the small letters are even, as U+013A is; in the rest of the block they
    // are odd, as U+0103 is.
    if ((c >= 0x0139 && c <= 0x0148) || (c >= 0x0179 && c <= 0x017E)) return c % 2 == 0;
    return c % 2 == 1;
}

}  // namespace

bool IsKeyboardLetter(char16_t c) {
    char16_t folded = FoldLetter(c);
    return folded >= u'A' && folded <= u'Z';
}

bool IsLowerCaseLetter(char16_t c) {
    if (c >= u'a' && c <= u'z') return true;
    // U+00F7 is the division sign, which sits among the small letters.
    if (c >= 0x00DF && c <= 0x00FF) return c != 0x00F7;
    if (c >= 0x0100 && c <= 0x017F) return IsLowerInExtendedA(c);
    return c == u'\u0219' || c == u'\u021B';
}

bool HasLowerCase(std::u16string_view word) { return std::any_of(word.begin(), word.end(), IsLowerCaseLetter); }

bool IsWhiteSpace(char16_t c) {
    return c == u' ' || c == u'\t' || c == u'\v' || c == u'\f' || c == u'\u00A0' || c == u'\u2007' ||
           c == u'\u202F' || c == u'\uFEFF' || (c >= 0x2000 && c <= 0x200B) || c == u'\u3000';
}

std::string DescribeCharacter(char16_t c) {
    char code[16];
    std::snprintf(code, sizeof code, "U+%04X", unsigned(c));
    // Blanks and control characters would not show between the quotes, and a lone surrogate half
    // has no UTF-8 form, so these get the code alone.
    bool printable = c >= 0x21 && !(c >= 0x7F && c <= 0xA0) && !(c >= 0xD800 && c <= 0xDFFF) && c != 0xFEFF;
    if (!printable) return code;
    return "'" + Utf16ToUtf8(std::u16string_view(&c, 1)) + "' (" + code + ")";
}

}  // namespace tavrin::content
