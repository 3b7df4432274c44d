#pragma once
#include <array>
#include <string>
#include <string_view>

#include "engine/core/UtcClock.h"

namespace tavrin {

// Time left until the next UTC midnight as "{h}h {m}m {s}s", unpadded, hours 0 to 23, whole seconds
// (23:59:30.5 reads 0h 0m 29s). Written into a buffer of its own so the ticking label allocates nothing.
class QuestCountdown {
public:
    std::string_view Format(UtcTicks now);

private:
    void Append(int64_t value, char unit);

    std::array<char, 32> _buffer{};
    size_t _length = 0;
};

std::string QuestCountdownText(UtcTicks now);

}  // namespace tavrin
