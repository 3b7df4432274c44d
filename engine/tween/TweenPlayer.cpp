/*
 * Turns a tween's local time into values handed to its setter. Advance stores the time and renders
 * it: the time is split into a cycle and the seconds within it, then eased and mixed between the
 * start and end values. The getter is user code that may kill the tween, so it must still be alive
 * before a value is written. Ending a tween marks its whole tree dead before any slot is released.
 */
#include "engine/tween/TweenPlayer.h"

#include <algorithm>
#include <cmath>

namespace tavrin::detail {

// ---- time within loops ----

TweenPlayer::Cycle TweenPlayer::Split(const TweenSlot& s, double tau) {
    const double d = s.duration;
    const double p = std::max(tau - s.delay, 0.0);
    // With no duration Progress reports 1, so the tween lands straight on its end value.
    if (d <= 0) return {0, 0};
    const double k = std::clamp(std::floor((p + TimeEpsilon) / d), 0.0, 1e15);
    const int64_t index = static_cast<int64_t>(k);
    const int64_t cycles = s.loops < 1 ? 1 : s.loops;
    // The end belongs to the last cycle: delay 1, duration 2 and 3 loops at tau 7 give {2, 2}, not
    // {3, 0}.
    if (!s.Endless() && index >= cycles) return {cycles - 1, d};
    // The epsilon can enter a cycle slightly early, which would make the remainder negative.
    return {index, std::max(p - static_cast<double>(index) * d, 0.0)};
}

float TweenPlayer::Progress(const TweenSlot& s, Cycle c) {
    const double t = s.duration > 0 ? std::clamp(c.within / s.duration, 0.0, 1.0) : 1.0;
    const bool forward = s.loopType == LoopType::Restart || c.index % 2 == 0;
    return static_cast<float>(forward ? t : 1.0 - t);
}

// Eased time inside one cycle of a sequence; linear stays in double so child boundaries land exactly.
double TweenPlayer::InnerAt(const TweenSlot& s, Cycle c) {
    if (s.duration <= 0) return 0;
    if (s.ease == Ease::Linear) {
        const double t = std::clamp(c.within / s.duration, 0.0, 1.0);
        const bool forward = s.loopType == LoopType::Restart || c.index % 2 == 0;
        // Odd yoyo cycles run backwards: with duration 4, one second into cycle 1 gives 3.
        return s.duration * (forward ? t : 1.0 - t);
    }
    return s.duration * static_cast<double>(EaseValue(s.ease, Progress(s, c)));
}

TweenValue TweenPlayer::ValueAt(const TweenSlot& s, float t) {
    if (s.kind != SlotKind::Shake) return Mix(s.from, s.to, EaseValue(s.ease, t));
    const Vec3 offset = ShakeOffset(s.shake, EaseValue(s.ease, t));
    TweenValue v = s.from;
    v.v[0] += offset.x;
    v.v[1] += offset.y;
    v.v[2] += offset.z;
    return v;
}

bool TweenPlayer::Alive(uint32_t index, uint64_t serial) const {
    const TweenSlot& s = _pool.At(index);
    return s.serial == serial && !s.dead;
}

// ---- top level ----

void TweenPlayer::Advance(uint32_t index, double tau, bool callbacks) {
    _pool.At(index).position = tau;
    Render(index, tau, callbacks);
}

bool TweenPlayer::ReachedEnd(uint32_t index) const {
    const TweenSlot& s = _pool.At(index);
    return s.position >= s.Total() - TimeEpsilon;
}

void TweenPlayer::JumpToEnd(uint32_t index, bool callbacks) {
    TweenSlot& s = _pool.At(index);
    if (s.Endless()) {
        // Needs a finite loop count, or Total stays infinite. A yoyo in cycle 3 moves on to cycle
        // 4, a forward pass, so loops becomes 5.
        int64_t last = Split(s, s.position).index;
        if (s.loopType == LoopType::Yoyo && last % 2 == 1) ++last;
        s.loops = static_cast<int>(std::min<int64_t>(last + 1, 1 << 30));
    }
    Advance(index, s.Total(), callbacks);
}

void TweenPlayer::Finish(uint32_t index) {
    TweenPool::Busy busy(_pool);
    // Dead before onComplete runs, so a handle used in the callback no longer resolves and can't
    // finish the tween again.
    MarkDead(index);
    TweenSlot& s = _pool.At(index);
    if (s.onComplete) s.onComplete();
    ReleaseTree(index);
}

void TweenPlayer::KillTree(uint32_t index) {
    TweenPool::Busy busy(_pool);
    MarkDead(index);
    ReleaseTree(index);
}

void TweenPlayer::MarkDead(uint32_t index) {
    TweenSlot& s = _pool.At(index);
    s.dead = true;
    for (uint32_t c = s.firstChild; c != NoSlot; c = _pool.At(c).next) MarkDead(c);
}

void TweenPlayer::ReleaseTree(uint32_t index) {
    // Reads next after releasing the child, so a Busy scope must be open: recycling at once would
    // wipe the link and end the walk early.
    for (uint32_t c = _pool.At(index).firstChild; c != NoSlot; c = _pool.At(c).next) ReleaseTree(c);
    _pool.Release(index);
}

void TweenPlayer::KeepSmall(uint32_t index) {
    TweenSlot& s = _pool.At(index);
    if (!s.Endless() || !s.started) return;
    // Whole pairs keep the yoyo direction. Delay 1, duration 2, position 10: 9 / 4 gives 2 pairs,
    // so position becomes 2 and lastCycle drops by 4.
    const double pairs = std::floor((s.position - s.delay) / (2 * s.duration));
    if (pairs < 1) return;
    s.position -= pairs * 2 * s.duration;
    s.lastCycle -= static_cast<int64_t>(pairs) * 2;
}

// ---- values ----

void TweenPlayer::Render(uint32_t index, double tau, bool callbacks) {
    switch (_pool.At(index).kind) {
        case SlotKind::Value:
        case SlotKind::Shake: RenderValue(index, tau); break;
        case SlotKind::Sequence: RenderSequence(index, tau, callbacks); break;
        case SlotKind::Delay:
        case SlotKind::Callback: break;
    }
}

void TweenPlayer::RenderValue(uint32_t index, double tau) {
    TweenSlot& s = _pool.At(index);
    if (s.inert) return;
    if (!s.started) {
        if (tau < s.delay - TimeEpsilon || !Begin(index)) return;
    }
    const TweenValue value = ValueAt(s, Progress(s, Split(s, tau)));
    if (s.set) s.set(value);
}

// Start values are taken when the delay is over, not when the tween is made.
bool TweenPlayer::Begin(uint32_t index) {
    TweenSlot& s = _pool.At(index);
    const uint64_t serial = s.serial;
    // Set before the getter runs, so a nested render does not capture the start again.
    s.started = true;
    if (!s.fixedFrom && s.get) s.from = s.get();
    return Alive(index, serial);
}

}  // namespace tavrin::detail
