#include <algorithm>

#include "engine/tween/TweenManager.h"

namespace tavrin {

using detail::NoSlot;
using detail::SlotKind;
using detail::TweenSlot;

// Only an untouched top-level tween joins an untouched top-level sequence: anything that has already
// played, or already belongs somewhere, would put the timeline out of step.
bool TweenManager::AddChild(uint32_t sequence, uint32_t child, double atSeconds) {
    TweenSlot& q = _pool.At(sequence);
    TweenSlot& c = _pool.At(child);
    const bool fresh = !c.started && c.position == 0 && c.parent == NoSlot;
    if (sequence == child || !fresh || q.started || q.position != 0 || q.parent != NoSlot) return false;
    c.parent = sequence;
    c.position = -1;
    c.startInParent = std::max(atSeconds, 0.0);
    if (c.loops < 1) c.loops = 1;
    InsertSorted(q, child);
    q.duration = std::max(q.duration, c.startInParent + c.Total());
    return true;
}

// Stable by start time: equal starts keep the order they were added in.
void TweenManager::InsertSorted(TweenSlot& q, uint32_t child) {
    TweenSlot& c = _pool.At(child);
    uint32_t after = q.lastChild;
    while (after != NoSlot && _pool.At(after).startInParent > c.startInParent) after = _pool.At(after).prev;
    const uint32_t before = after == NoSlot ? q.firstChild : _pool.At(after).next;
    c.prev = after;
    c.next = before;
    (after == NoSlot ? q.firstChild : _pool.At(after).next) = child;
    (before == NoSlot ? q.lastChild : _pool.At(before).prev) = child;
}

void TweenManager::AddCallback(uint32_t sequence, double atSeconds, TweenAction action) {
    const uint32_t index = Create(SlotKind::Callback, 0, false);
    _pool.At(index).onComplete = std::move(action);
    if (!AddChild(sequence, index, atSeconds)) _player.KillTree(index);
}

}  // namespace tavrin
