#include <algorithm>

#include "engine/tween/TweenPlayer.h"

namespace tavrin::detail {

// A sequence keeps a playhead (cycle, eased inner time). Children sit on its timeline sorted by start;
// each frame the children between the old and the new playhead are moved, in timeline order going
// forwards and in reverse order going backwards, so chained tweens on one property hand over cleanly.

void TweenPlayer::RenderSequence(uint32_t index, double tau, bool callbacks) {
    TweenSlot& s = _pool.At(index);
    if (!s.started) {
        if (tau < s.delay - TimeEpsilon) return;
        s.started = true;
        s.lastCycle = 0;
        s.lastInner = -1;
    }
    WalkCycles(index, Split(s, tau), callbacks);
}

void TweenPlayer::WalkCycles(uint32_t index, Cycle target, bool callbacks) {
    TweenSlot& s = _pool.At(index);
    const uint64_t serial = s.serial;
    // A frame that spans many cycles only needs the last ones played.
    if (target.index - s.lastCycle > 2) s.lastCycle = target.index - 2;
    if (s.lastCycle - target.index > 2) s.lastCycle = target.index + 2;
    while (s.lastCycle < target.index)
        if (!NextCycle(index, callbacks)) return;
    while (s.lastCycle > target.index)
        if (!PreviousCycle(index)) return;
    const double inner = InnerAt(s, target);
    RenderInner(index, s.lastInner, inner, callbacks);
    if (Alive(index, serial)) s.lastInner = inner;
}

bool TweenPlayer::NextCycle(uint32_t index, bool callbacks) {
    TweenSlot& s = _pool.At(index);
    const uint64_t serial = s.serial;
    RenderInner(index, s.lastInner, InnerAt(s, {s.lastCycle, s.duration}), callbacks);
    if (!Alive(index, serial)) return false;
    ++s.lastCycle;
    if (s.loopType == LoopType::Yoyo) {
        s.lastInner = InnerAt(s, {s.lastCycle, 0});
        return true;
    }
    RenderInner(index, s.duration, 0, false);  // rewind: every child back to its start value
    s.lastInner = -1;                          // callbacks at 0 run again
    return Alive(index, serial);
}

bool TweenPlayer::PreviousCycle(uint32_t index) {
    TweenSlot& s = _pool.At(index);
    const uint64_t serial = s.serial;
    RenderInner(index, s.lastInner, InnerAt(s, {s.lastCycle, 0}), false);
    if (!Alive(index, serial)) return false;
    --s.lastCycle;
    const double end = InnerAt(s, {s.lastCycle, s.duration});
    if (s.loopType == LoopType::Restart) RenderInner(index, 0, end, false);
    s.lastInner = end;
    return Alive(index, serial);
}

void TweenPlayer::RenderInner(uint32_t index, double from, double to, bool callbacks) {
    const uint64_t serial = _pool.At(index).serial;
    const bool forward = to >= from;
    if (!forward && !RewindAfter(index, to)) return;
    for (uint32_t c = _pool.At(index).firstChild; c != NoSlot; c = _pool.At(c).next) {
        TweenSlot& child = _pool.At(c);
        const double start = child.startInParent;
        if (start > to + TimeEpsilon) break;
        if (child.kind == SlotKind::Callback) {
            const bool crossed = forward && start > from + TimeEpsilon;
            if (callbacks && crossed && !child.inert && child.onComplete) {
                // A completion started inside the callback plays on from here, not over it again.
                _pool.At(index).lastInner = start;
                child.onComplete();
            }
        } else {
            GotoChild(c, std::clamp(to - start, 0.0, child.Total()), callbacks && forward);
        }
        if (!Alive(index, serial)) return;
    }
}

// Children that start after the new playhead go back to their start values, last one first.
bool TweenPlayer::RewindAfter(uint32_t index, double to) {
    const uint64_t serial = _pool.At(index).serial;
    for (uint32_t c = _pool.At(index).lastChild; c != NoSlot; c = _pool.At(c).prev) {
        TweenSlot& child = _pool.At(c);
        if (child.startInParent <= to + TimeEpsilon) break;
        if (child.kind != SlotKind::Callback && child.position > 0) GotoChild(c, 0, false);
        if (!Alive(index, serial)) return false;
    }
    return true;
}

void TweenPlayer::GotoChild(uint32_t index, double local, bool callbacks) {
    TweenSlot& s = _pool.At(index);
    if (local == s.position) return;
    const double before = s.position;
    const double total = s.Total();
    const uint64_t serial = s.serial;
    s.position = local;
    if (s.inert) return;
    Render(index, local, callbacks);
    const bool reachedEnd = before < total - TimeEpsilon && local >= total - TimeEpsilon;
    if (callbacks && reachedEnd && Alive(index, serial) && s.onComplete) s.onComplete();
}

}  // namespace tavrin::detail
