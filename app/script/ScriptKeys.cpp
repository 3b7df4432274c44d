/*
 * Turns script words into values: key names into key codes, text into UTF-8 characters, and
 * offsets such as "+30m" into ticks. The functions keep no changing state and don't call one
 * another, though both character functions rely on the same lead-byte length. A key name or offset
 * that doesn't fit yields nullopt.
 */
#include "app/script/ScriptKeys.h"

#include <cctype>
#include <charconv>

namespace tavrin {
namespace {

bool SameIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    // The casts matter: tolower is undefined for negative values other than EOF, which a non-ASCII
    // byte can be as a plain char.
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

// Judges the length from the lead byte's high bits alone; the bytes after it aren't checked. 0xC8,
// which opens "Ș", shifted right by 5 is 6, so the length is 2.
size_t CharacterLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    if ((lead >> 5) == 0x6) return 2;
    if ((lead >> 4) == 0xE) return 3;
    if ((lead >> 3) == 0x1E) return 4;
    // A stray continuation byte counts as one, so SplitCharacters still moves forward.
    return 1;
}

}  // namespace

std::optional<KeyCode> ScriptKeyCode(std::string_view name) {
    static const std::pair<const char*, KeyCode> names[] = {
        {"Backspace", KeyCode::Backspace}, {"Enter", KeyCode::Enter}, {"Return", KeyCode::Enter},
        {"Escape", KeyCode::Escape},       {"Esc", KeyCode::Escape},  {"Delete", KeyCode::Delete},
        {"Tab", KeyCode::Tab},             {"Left", KeyCode::Left},   {"Right", KeyCode::Right},
        {"Up", KeyCode::Up},               {"Down", KeyCode::Down},   {"Home", KeyCode::Home},
        {"End", KeyCode::End},
    };
    for (auto [n, code] : names)
        if (SameIgnoringCase(name, n)) return code;
    return std::nullopt;
}

bool IsSingleCharacter(std::string_view text) {
    return !text.empty() && CharacterLength(static_cast<unsigned char>(text[0])) == text.size();
}

std::vector<std::string> SplitCharacters(std::string_view text) {
    std::vector<std::string> out;
    for (size_t i = 0; i < text.size();) {
        // A sequence cut short by the end of the text becomes a shorter last piece.
        const size_t n = std::min(CharacterLength(static_cast<unsigned char>(text[i])), text.size() - i);
        out.emplace_back(text.substr(i, n));
        i += n;
    }
    return out;
}

std::optional<UtcTicks> ParseClockDelta(std::string_view text) {
    // Sign, one digit and unit make three characters the minimum.
    if (text.size() < 3 || (text[0] != '+' && text[0] != '-')) return std::nullopt;
    const std::string_view digits = text.substr(1, text.size() - 2);
    if (digits.find_first_not_of("0123456789") != std::string_view::npos) return std::nullopt;
    uint32_t amount = 0;
    auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), amount);
    // A number too large for uint32_t shows up in ec, before the limit is compared.
    if (ec != std::errc() || end != digits.data() + digits.size() || amount > MaxClockAmount) return std::nullopt;
    UtcTicks unit = 0;
    switch (text.back()) {
        case 'd': unit = UtcClock::TicksPerDay; break;
        case 'h': unit = UtcClock::TicksPerSecond * 3600; break;
        case 'm': unit = UtcClock::TicksPerSecond * 60; break;
        case 's': unit = UtcClock::TicksPerSecond; break;
        default: return std::nullopt;
    }
    // The cast comes first so that -1 isn't multiplied with an unsigned amount. "-2h" gives -1 * 2
    // * (TicksPerSecond * 3600).
    return (text[0] == '-' ? -1 : 1) * static_cast<UtcTicks>(amount) * unit;
}

}  // namespace tavrin
