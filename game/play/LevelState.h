#pragma once
#include <cstdint>

namespace tavrin {

// How a level relates to the language's current level; the values are stable.
enum class LevelState : int32_t { Locked = 0, Unlocked = 1, Current = 2 };

}  // namespace tavrin
