/*
 * Measures and checks UTF-8 names one character at a time; both loops rely on DecodeUtf8 moving
 * pos forward.
 */
#include "game/progression/PlayerName.h"

#include "engine/ui/Utf8.h"

namespace tavrin {
namespace {
bool IsWhiteSpace(char32_t c) {
    return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000;
}
}  // namespace

std::string CutToUtf16Units(std::string_view utf8, size_t maxUnits) {
    size_t units = 0, pos = 0, kept = 0;
    while (pos < utf8.size()) {
        const char32_t c = DecodeUtf8(utf8, pos);
        units += c > 0xFFFF ? 2 : 1;
        if (units > maxUnits) break;
        // Moves only once a character has fitted, so the cut falls between characters: with one
        // unit left, a two-unit emoji is dropped whole.
        kept = pos;
    }
    return std::string(utf8.substr(0, kept));
}

bool IsBlankName(std::string_view utf8) {
    for (size_t pos = 0; pos < utf8.size();)
        if (!IsWhiteSpace(DecodeUtf8(utf8, pos))) return false;
    return true;
}

}  // namespace tavrin
