/*
 * Formats the time to the next UTC midnight, with Append adding one number and its unit at a time.
 * The returned view points into the object's own buffer, so it holds only until the next Format
 * call or the object's end.
 */
#include "game/economy/QuestCountdown.h"

#include <charconv>

namespace tavrin {

std::string_view QuestCountdown::Format(UtcTicks now) {
    const UtcTicks midnight = UtcClock::FromDate(UtcClock::ToDate(now)) + UtcClock::TicksPerDay;
    const int64_t seconds = (midnight - now) / UtcClock::TicksPerSecond;
    _length = 0;
    // At midnight exactly, 86400 seconds remain, and 24 % 24 shows 0h 0m 0s.
    Append(seconds / 3600 % 24, 'h');
    _buffer[_length++] = ' ';
    Append(seconds / 60 % 60, 'm');
    _buffer[_length++] = ' ';
    Append(seconds % 60, 's');
    return {_buffer.data(), _length};
}

void QuestCountdown::Append(int64_t value, char unit) {
    // The last byte is held back for the unit.
    const auto result = std::to_chars(_buffer.data() + _length, _buffer.data() + _buffer.size() - 1, value);
    _length = static_cast<size_t>(result.ptr - _buffer.data());
    _buffer[_length++] = unit;
}

// The text is copied because the temporary formatter dies with this statement.
std::string QuestCountdownText(UtcTicks now) { return std::string(QuestCountdown().Format(now)); }

}  // namespace tavrin
