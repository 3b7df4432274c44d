/*
 * Splits label text into characters in one pass from left to right, giving each the colour in
 * force at that point. At a '<' the parser tries an opening tag, then a closing tag; whatever
 * matches neither is decoded as ordinary text. The caller's stack holds the colours of the open
 * tags, and its top applies to the next character. A tag left open colours the rest of the text.
 */
#include "engine/ui/RichText.h"

#include "engine/ui/Utf8.h"

namespace tavrin {
namespace {
constexpr std::string_view OpenPrefix = "<color=";
constexpr std::string_view CloseTag = "</color>";

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

bool StartsWithIgnoreCase(std::string_view text, size_t pos, std::string_view prefix) {
    // pos must not exceed the text's length, or the unsigned subtraction wraps. Only the text is
    // lowered, so prefix has to be in lower case.
    if (text.size() - pos < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i) {
        char c = text[pos + i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != prefix[i]) return false;
    }
    return true;
}

// Length of a colour opening tag at pos, or 0.
size_t MatchOpenTag(std::string_view text, size_t pos, Color32& color) {
    if (!StartsWithIgnoreCase(text, pos, OpenPrefix)) return 0;
    const size_t valueStart = pos + OpenPrefix.size();
    const size_t close = text.find('>', valueStart);
    if (close == std::string_view::npos) return 0;
    const auto parsed = ParseHexColor(text.substr(valueStart, close - valueStart));
    if (!parsed) return 0;
    color = *parsed;
    return close + 1 - pos;
}
}  // namespace

std::optional<Color32> ParseHexColor(std::string_view hex) {
    // The length test comes first so that hex[0] is not read from an empty view. "#FF8000" gives
    // 255, 128, 0 and keeps the preset alpha of 255.
    if ((hex.size() != 7 && hex.size() != 9) || hex[0] != '#') return std::nullopt;
    uint8_t bytes[4] = {0, 0, 0, 255};
    for (size_t i = 0; i * 2 + 1 < hex.size(); ++i) {
        const int hi = HexDigit(hex[1 + i * 2]), lo = HexDigit(hex[2 + i * 2]);
        if (hi < 0 || lo < 0) return std::nullopt;
        bytes[i] = static_cast<uint8_t>(hi * 16 + lo);
    }
    return Color32{bytes[0], bytes[1], bytes[2], bytes[3]};
}

void ParseRichText(std::string_view text, bool richText, std::vector<StyledChar>& out,
                   std::vector<Color32>& colorStack) {
    out.clear();
    colorStack.clear();
    size_t pos = 0;
    while (pos < text.size()) {
        if (richText && text[pos] == '<') {
            Color32 color;
            if (const size_t length = MatchOpenTag(text, pos, color)) {
                colorStack.push_back(color);
                pos += length;
                continue;
            }
            if (StartsWithIgnoreCase(text, pos, CloseTag)) {
                if (!colorStack.empty()) colorStack.pop_back();  // a stray closing tag is dropped
                pos += CloseTag.size();
                continue;
            }
        }
        // DecodeUtf8 has to move pos on, as nothing else on this path does. A malformed tag
        // arrives here with its '<' and follows character by character.
        const char32_t cp = DecodeUtf8(text, pos);
        out.push_back({cp, !colorStack.empty(), colorStack.empty() ? Color32{} : colorStack.back()});
    }
}

}  // namespace tavrin
