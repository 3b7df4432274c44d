/*
 * Converts between UTF-8 bytes and code points, replacing what is not valid instead of failing.
 * DecodeUtf8 takes the length from the lead byte, gathers the payload bits, then checks the
 * finished value. CountCodepoints runs the same decoder, so its count matches a decoding loop,
 * with each rejected byte counting as one.
 */
#include "engine/ui/Utf8.h"

namespace tavrin {
namespace {
bool IsContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// Zero marks a byte that cannot start a sequence: a continuation byte, or 0xF8 and above.
int SequenceLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    if ((lead & 0xE0) == 0xC0) return 2;
    if ((lead & 0xF0) == 0xE0) return 3;
    if ((lead & 0xF8) == 0xF0) return 4;
    return 0;
}

// Smallest value that needs each length, indexed by length. C0 80 decodes to 0, below 0x80, so it
// is rejected as overlong.
constexpr char32_t MinimumForLength[5] = {0, 0, 0x80, 0x800, 0x10000};
}  // namespace

// The caller must keep pos below text.size(), since the lead byte is read unchecked.
char32_t DecodeUtf8(std::string_view text, size_t& pos) {
    const auto lead = static_cast<unsigned char>(text[pos]);
    const int length = SequenceLength(lead);
    if (length == 1) {
        ++pos;
        return lead;
    }
    if (length == 0 || pos + static_cast<size_t>(length) > text.size()) {
        ++pos;
        return ReplacementCharacter;
    }
    // The mask keeps the lead's payload bits, 0x0F for length 3. E2 82 AC goes 0x2, 0x82, 0x20AC.
    char32_t cp = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        const auto c = static_cast<unsigned char>(text[pos + static_cast<size_t>(i)]);
        if (!IsContinuation(c)) {
            // Advancing by one byte lets the byte that broke the sequence be decoded as a lead
            // itself.
            ++pos;
            return ReplacementCharacter;
        }
        cp = (cp << 6) | (c & 0x3F);
    }
    if (cp < MinimumForLength[length] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        ++pos;
        return ReplacementCharacter;
    }
    pos += static_cast<size_t>(length);
    return cp;
}

void AppendUtf8(std::string& out, char32_t cp) {
    if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = ReplacementCharacter;
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

size_t CountCodepoints(std::string_view text) {
    size_t n = 0;
    for (size_t pos = 0; pos < text.size(); ++n) DecodeUtf8(text, pos);
    return n;
}

}  // namespace tavrin
