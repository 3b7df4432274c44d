#pragma once
#include <cstdint>
#include <type_traits>
#include <utility>

#include "engine/core/Math.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenSlot.h"
#include "engine/tween/TweenValue.h"

namespace tavrin {

class GameObject;

// A small value naming one pooled tween or sequence. Safe to keep after the tween is gone: it then
// reports inactive and every call does nothing, even when the pool has reused the slot.
class TweenRef {
public:
    bool IsActive() const { return Slot() != nullptr; }
    // Stops where it is; with complete, jumps to the end and runs OnComplete first.
    void Kill(bool complete = false) const;
    // Jumps to the end value and runs OnComplete once. withCallbacks also runs a sequence's callbacks
    // and inner OnCompletes that the jump passes over. A tween inside a sequence ignores both calls.
    void Complete(bool withCallbacks = false) const;
    // One cycle, without delay; for a sequence, the length of its timeline.
    float DurationSeconds() const;
    bool operator==(const TweenRef&) const = default;

protected:
    TweenRef() = default;
    TweenRef(uint32_t index, uint64_t serial) : _index(index), _serial(serial) {}
    detail::TweenSlot* Slot() const;
    // Timing options only apply before a tween joins a sequence, which has laid out its timeline.
    detail::TweenSlot* TopSlot() const;
    void ApplyDelay(float seconds) const;
    void ApplyLoops(int count, LoopType type) const;
    void ApplyLink(GameObject& object) const;
    void ApplyOnComplete(TweenAction action) const;

    uint32_t _index = 0;
    uint64_t _serial = 0;

private:
    friend class Sequence;
};

template <class Self>
class TweenOptions : public TweenRef {
public:
    Self& SetDelay(float seconds) { return ApplyDelay(seconds), Me(); }
    Self& SetEase(Ease ease) {
        if (auto* s = Slot()) s->ease = ease;
        return Me();
    }
    // count: cycles in all, -1 for endless (inside a sequence endless counts as one).
    Self& SetLoops(int count, LoopType type = LoopType::Restart) { return ApplyLoops(count, type), Me(); }
    // Unscaled real time instead of game time.
    Self& SetRealTime(bool realTime = true) {
        if (auto* s = TopSlot()) s->realTime = realTime;
        return Me();
    }
    // Any pointer, for CompleteAll / KillAll / IsTweening.
    Self& SetTarget(const void* target) {
        if (auto* s = Slot()) s->target = target;
        return Me();
    }
    // Stops the tween for good when the object is destroyed (object tweens do this themselves).
    Self& LinkTo(GameObject& object) { return ApplyLink(object), Me(); }
    Self& OnComplete(TweenAction action) { return ApplyOnComplete(std::move(action)), Me(); }

protected:
    TweenOptions() = default;
    TweenOptions(uint32_t index, uint64_t serial) : TweenRef(index, serial) {}

private:
    Self& Me() { return static_cast<Self&>(*this); }
};

namespace detail {
template <class F, bool = std::is_invocable_v<F&>>
struct TweenedTypeOf {
    using type = F;
};
template <class F>
struct TweenedTypeOf<F, true> {
    using type = std::decay_t<std::invoke_result_t<F&>>;
};
// The value type of Tween::To: what the getter returns, or the type of the start value.
template <class F>
using TweenedType = typename TweenedTypeOf<std::decay_t<F>>::type;
}  // namespace detail

class Tween : public TweenOptions<Tween> {
public:
    Tween() = default;

    // From a getter (read when the delay is over) or a fixed start value, to `end`, through a setter.
    template <class Source, class Setter>
    static Tween To(Source&& getterOrStart, Setter&& setter, detail::TweenedType<Source> end, float durationSeconds);
    // Swings a value around where it was at the start and brings it back there exactly.
    template <class Getter, class Setter>
    static Tween Shake(Getter&& getter, Setter&& setter, float durationSeconds, Vec3 strength, float frequency = 10,
                       bool fallOff = true);
    // A tween with no value: runs `action` after `seconds`.
    static Tween DelayedCall(float seconds, TweenAction action);

    // Object fields; each sets the object as target and link.
    static Tween LocalMove(GameObject& object, Vec3 end, float durationSeconds);
    static Tween AnchorMove(GameObject& object, Vec2 end, float durationSeconds);
    static Tween AnchorMoveX(GameObject& object, float end, float durationSeconds);
    static Tween AnchorMoveY(GameObject& object, float end, float durationSeconds);
    static Tween Scale(GameObject& object, Vec3 end, float durationSeconds);
    static Tween Scale(GameObject& object, float end, float durationSeconds);
    static Tween LocalRotate(GameObject& object, Vec3 eulerEndDegrees, float durationSeconds);
    static Tween ShakePosition(GameObject& object, float durationSeconds, Vec3 strength, float frequency = 10,
                               bool fallOff = true);
    static Tween ShakeRotation(GameObject& object, float durationSeconds, Vec3 strengthDegrees,
                               float frequency = 10, bool fallOff = true);

    // A fixed start value, applied when the delay is over, instead of reading the current one.
    template <Tweenable T>
    Tween& From(T start) {
        SetStart(ToTweenValue(start));
        return *this;
    }
    // The value at normalised time t from the captured start (the default value before it started).
    template <Tweenable T>
    T ValueAt(float t) const {
        return FromTweenValue<T>(RawValueAt(t));
    }

private:
    Tween(uint32_t index, uint64_t serial) : TweenOptions(index, serial) {}

    static Tween Make(detail::SlotKind kind, float durationSeconds);
    static Tween MakeValue(detail::ValueGetter get, detail::ValueSetter set, TweenValue end, float durationSeconds);
    static Tween MakeShake(detail::ValueGetter get, detail::ValueSetter set, float durationSeconds, Vec3 strength,
                           float frequency, bool fallOff);
    static Tween ForObject(Tween tween, GameObject& object);
    void SetStart(TweenValue start) const;
    TweenValue RawValueAt(float t) const;

    friend class Sequence;
};

template <class Source, class Setter>
Tween Tween::To(Source&& getterOrStart, Setter&& setter, detail::TweenedType<Source> end, float durationSeconds) {
    using T = detail::TweenedType<Source>;
    static_assert(Tweenable<T>, "tweens move float, Vec2, Vec3 or Color values");
    detail::ValueSetter set = [s = std::forward<Setter>(setter)](const TweenValue& v) mutable {
        s(FromTweenValue<T>(v));
    };
    if constexpr (std::is_invocable_v<std::decay_t<Source>&>) {
        detail::ValueGetter get = [g = std::forward<Source>(getterOrStart)]() mutable { return ToTweenValue(T(g())); };
        return MakeValue(std::move(get), std::move(set), ToTweenValue(end), durationSeconds);
    } else {
        Tween t = MakeValue(nullptr, std::move(set), ToTweenValue(end), durationSeconds);
        t.SetStart(ToTweenValue(T(getterOrStart)));
        return t;
    }
}

template <class Getter, class Setter>
Tween Tween::Shake(Getter&& getter, Setter&& setter, float durationSeconds, Vec3 strength, float frequency,
                   bool fallOff) {
    detail::ValueGetter get = [g = std::forward<Getter>(getter)]() mutable { return ToTweenValue(Vec3(g())); };
    detail::ValueSetter set = [s = std::forward<Setter>(setter)](const TweenValue& v) mutable {
        s(FromTweenValue<Vec3>(v));
    };
    return MakeShake(std::move(get), std::move(set), durationSeconds, strength, frequency, fallOff);
}

}  // namespace tavrin
