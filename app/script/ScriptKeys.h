#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/UtcClock.h"
#include "engine/ui/Input.h"

namespace tavrin {

// "Backspace", "Enter", "Escape", "Delete", "Tab" and arrows by name (case-insensitive).
std::optional<KeyCode> ScriptKeyCode(std::string_view name);
// One UTF-8 character ("A", "Ș").
bool IsSingleCharacter(std::string_view text);
// The UTF-8 characters of a word, each as its own string.
std::vector<std::string> SplitCharacters(std::string_view text);
// "+1d", "-2h", "+30m", "+10s" as ticks: one sign, digits, a unit; at most this many units.
inline constexpr uint32_t MaxClockAmount = 100'000;
std::optional<UtcTicks> ParseClockDelta(std::string_view text);

}  // namespace tavrin
