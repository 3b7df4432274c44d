#pragma once
#include <cmath>
#include <cstdint>
#include <limits>

#include "engine/tween/Ease.h"
#include "engine/tween/InlineFunction.h"
#include "engine/tween/Shake.h"
#include "engine/tween/TweenValue.h"

namespace tavrin {

class GameObject;

enum class LoopType { Restart, Yoyo };

using TweenAction = InlineFunction<void()>;

namespace detail {

// A duration, delay or time given by a caller: negative and non-finite values count as 0.
inline double ValidSeconds(float seconds) { return std::isfinite(seconds) && seconds > 0 ? seconds : 0.0; }


inline constexpr uint32_t NoSlot = std::numeric_limits<uint32_t>::max();
// Frame times are sums of 1/60 steps; anything this close to a boundary has reached it.
inline constexpr double TimeEpsilon = 1e-6;

enum class SlotKind : uint8_t { Value, Shake, Delay, Callback, Sequence };

using ValueGetter = InlineFunction<TweenValue()>;
using ValueSetter = InlineFunction<void(const TweenValue&)>;

// One pooled tween, sequence, delayed call or sequence callback. Times are seconds.
struct TweenSlot {
    uint64_t serial = 0;  // 0 while free; handles match on it
    SlotKind kind = SlotKind::Value;
    Ease ease = Ease::OutQuad;
    LoopType loopType = LoopType::Restart;
    bool realTime = false;
    bool started = false;  // past its delay: start values captured
    bool dead = false;     // killed or finished, waiting to go back to the pool
    bool inert = false;    // its linked object is gone: never touch it again
    bool released = false;
    bool fixedFrom = false;
    int loops = 1;  // -1: endless
    double delay = 0;
    double duration = 0;
    double position = 0;  // local time including the delay; -1 before a sequence first moves it
    uint64_t createdFrame = 0;
    const void* target = nullptr;
    const GameObject* link = nullptr;

    uint32_t parent = NoSlot, prev = NoSlot, next = NoSlot;
    uint32_t firstChild = NoSlot, lastChild = NoSlot;
    double startInParent = 0;

    // Sequence playhead: the cycle and eased inner time last rendered (-1: before the start).
    double lastItemTime = 0;
    int64_t lastCycle = 0;
    double lastInner = -1;

    TweenValue from{}, to{};
    ShakeShape shake{};
    ValueGetter get;
    ValueSetter set;
    TweenAction onComplete;

    bool Endless() const { return loops < 0 && duration > 0; }  // a zero-length loop would never end
    double Total() const {
        if (kind == SlotKind::Callback) return 0;
        if (Endless()) return std::numeric_limits<double>::infinity();
        return delay + duration * (loops < 1 ? 1 : loops);
    }
};

}  // namespace detail
}  // namespace tavrin
