#pragma once
#include <string>
#include <string_view>

namespace tavrin::content {

// The on-screen keyboard types A to Z; a level letter is fine when it folds to one of those.
bool IsKeyboardLetter(char16_t c);
// Lower-case letters of the Latin alphabets a level writer could slip in (ASCII, Latin-1, Romanian).
bool IsLowerCaseLetter(char16_t c);
bool HasLowerCase(std::u16string_view word);
bool IsWhiteSpace(char16_t c);
// "'-' (U+002D)" for a finding's message.
std::string DescribeCharacter(char16_t c);

}  // namespace tavrin::content
