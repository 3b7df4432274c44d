#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace tavrin {

inline constexpr char32_t ReplacementCharacter = 0xFFFD;

// Decodes the code point at `pos` and advances past it. Malformed or overlong sequences, surrogates and
// values past U+10FFFF give U+FFFD and skip one byte, so damaged text still shows something.
char32_t DecodeUtf8(std::string_view text, size_t& pos);
void AppendUtf8(std::string& out, char32_t codepoint);
size_t CountCodepoints(std::string_view text);

}  // namespace tavrin
