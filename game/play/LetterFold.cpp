/*
 * Compares typed letters with a target and converts between UTF-8 and UTF-16. Decoding goes byte
 * sequence by byte sequence through ReadLead and DecodeOne, and both directions replace bad input
 * instead of failing. IsValidUtf8 builds on that: it converts there and back and looks for a
 * difference.
 */
#include "game/play/LetterFold.h"

#include <cstdint>

#include "engine/ui/Utf8.h"

namespace tavrin {
namespace {

constexpr char32_t Replacement = ReplacementCharacter;

// Number of continuation bytes after a lead byte and the allowed range of the first one (rejects
// overlong forms, surrogates and values above U+10FFFF). Zero length marks an invalid lead byte.
struct LeadInfo {
    // 0 is an ASCII byte, already complete in bits; -1 is a byte that cannot start a sequence.
    int continuationBytes;
    uint8_t low, high;
    char32_t bits;
};

LeadInfo ReadLead(uint8_t b) {
    if (b < 0x80) return {0, 0, 0, b};
    if (b >= 0xC2 && b <= 0xDF) return {1, 0x80, 0xBF, char32_t(b & 0x1F)};
    if (b == 0xE0) return {2, 0xA0, 0xBF, char32_t(b & 0x0F)};
    // Has to be tested before the general E1 to EF range, which would let surrogates through.
    if (b == 0xED) return {2, 0x80, 0x9F, char32_t(b & 0x0F)};
    if (b >= 0xE1 && b <= 0xEF) return {2, 0x80, 0xBF, char32_t(b & 0x0F)};
    if (b == 0xF0) return {3, 0x90, 0xBF, char32_t(b & 0x07)};
    if (b == 0xF4) return {3, 0x80, 0x8F, char32_t(b & 0x07)};
    if (b >= 0xF1 && b <= 0xF3) return {3, 0x80, 0xBF, char32_t(b & 0x07)};
    return {-1, 0, 0, 0};
}

// Decodes one code point at pos and advances pos past what it consumed.
char32_t DecodeOne(std::string_view s, size_t& pos) {
    LeadInfo lead = ReadLead(uint8_t(s[pos++]));
    if (lead.continuationBytes < 0) return Replacement;
    char32_t cp = lead.bits;
    for (int i = 0; i < lead.continuationBytes; ++i) {
        if (pos >= s.size()) return Replacement;
        auto b = uint8_t(s[pos]);
        uint8_t low = i == 0 ? lead.low : uint8_t(0x80), high = i == 0 ? lead.high : uint8_t(0xBF);
        if (b < low || b > high) return Replacement;  // the offending byte starts the next sequence
        // Each continuation byte adds six bits: C8 98 starts as 8, then 8 * 64 + 0x18 gives
        // U+0218.
        cp = (cp << 6) | (b & 0x3F);
        ++pos;
    }
    return cp;
}

void AppendUtf16(std::u16string& out, char32_t cp) {
    if (cp < 0x10000) {
        out.push_back(char16_t(cp));
        return;
    }
    // U+1F600 leaves 0xF600 here: its top ten bits give D83D, its low ten DE00.
    cp -= 0x10000;
    out.push_back(char16_t(0xD800 + (cp >> 10)));
    out.push_back(char16_t(0xDC00 + (cp & 0x3FF)));
}

bool IsHighSurrogate(char16_t c) { return c >= 0xD800 && c <= 0xDBFF; }
bool IsLowSurrogate(char16_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

}  // namespace

bool EqualsNormalized(const char16_t* typed, int typedLength, std::u16string_view target) {
    if (typedLength < 0 || size_t(typedLength) != target.size()) return false;
    // A null pointer is accepted only together with length 0, where the loop never reads it.
    if (typedLength > 0 && typed == nullptr) return false;
    for (size_t i = 0; i < target.size(); ++i) {
        if (FoldLetter(typed[i]) != FoldLetter(target[i])) return false;
    }
    return true;
}

std::u16string Utf8ToUtf16(std::string_view utf8) {
    std::u16string out;
    // Enough for any input, since no sequence yields more UTF-16 units than it has bytes.
    out.reserve(utf8.size());
    size_t pos = 0;
    while (pos < utf8.size()) AppendUtf16(out, DecodeOne(utf8, pos));
    return out;
}

// A replaced sequence comes back as the bytes of U+FFFD and so differs from the input; a U+FFFD
// that was really in the text survives the trip and counts as valid.
bool IsValidUtf8(std::string_view utf8) { return Utf16ToUtf8(Utf8ToUtf16(utf8)) == utf8; }

std::string Utf16ToUtf8(std::u16string_view utf16) {
    std::string out;
    out.reserve(utf16.size());
    AppendUtf16AsUtf8(out, utf16);
    return out;
}

void AppendUtf16AsUtf8(std::string& out, std::u16string_view utf16) {
    for (size_t i = 0; i < utf16.size(); ++i) {
        char16_t c = utf16[i];
        if (IsHighSurrogate(c) && i + 1 < utf16.size() && IsLowSurrogate(utf16[i + 1])) {
            // The increment consumes the low surrogate, so the loop does not meet it again as an
            // unpaired one.
            AppendUtf8(out, 0x10000 + ((char32_t(c) - 0xD800) << 10) + (char32_t(utf16[++i]) - 0xDC00));
        } else if (IsHighSurrogate(c) || IsLowSurrogate(c)) {
            AppendUtf8(out, Replacement);
        } else {
            AppendUtf8(out, c);
        }
    }
}

}  // namespace tavrin
