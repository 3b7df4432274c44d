/*
 * Builds a timeline by turning each call into a start time for TweenManager, which links the child
 * in. The building calls first ask Editable for the slot and do nothing when it returns null. Two
 * slot fields carry state between calls: duration, where Append places, and lastItemTime, where
 * Join places.
 */
#include "engine/tween/Sequence.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/tween/TweenManager.h"

namespace tavrin {

using detail::NoSlot;
using detail::SlotKind;
using detail::TweenSlot;
using detail::ValidSeconds;

Sequence Sequence::Create() {
    const Tween t = Tween::Make(SlotKind::Sequence, 0);
    return Sequence(t._index, t._serial);
}

TweenSlot* Sequence::Editable() const {
    TweenSlot* s = TopSlot();
    return s && s->kind == SlotKind::Sequence && !s->started && s->position == 0 ? s : nullptr;
}

Sequence& Sequence::Place(const TweenRef& item, double atSeconds) {
    TweenSlot* q = Editable();
    if (!q || !item.IsActive()) return *this;
    // Only a successful add moves lastItemTime, so a Join after a rejected item still lines up
    // with the last accepted one.
    if (TweenManager::Instance()->AddChild(_index, item._index, atSeconds)) q->lastItemTime = atSeconds;
    else Log::Warning("A tween that has played or belongs to a sequence cannot be added to another one.");
    return *this;
}

Sequence& Sequence::Append(const TweenRef& item) {
    const TweenSlot* q = Editable();
    return q ? Place(item, q->duration) : *this;
}

Sequence& Sequence::Join(const TweenRef& item) {
    const TweenSlot* q = Editable();
    return q ? Place(item, q->lastItemTime) : *this;
}

Sequence& Sequence::Insert(float atSeconds, const TweenRef& item) { return Place(item, ValidSeconds(atSeconds)); }

Sequence& Sequence::AppendInterval(float seconds) {
    if (TweenSlot* q = Editable()) {
        // The gap counts as an item: after a 2 s tween and a 1 s interval, Join places at 2 and
        // Append at 3.
        q->lastItemTime = q->duration;
        q->duration += ValidSeconds(seconds);
    }
    return *this;
}

Sequence& Sequence::AppendCallback(TweenAction action) {
    // Leaves lastItemTime alone, so a Join after a callback lines up with the item before it.
    if (const TweenSlot* q = Editable()) TweenManager::Instance()->AddCallback(_index, q->duration, std::move(action));
    return *this;
}

Sequence& Sequence::InsertCallback(float atSeconds, TweenAction action) {
    if (Editable()) TweenManager::Instance()->AddCallback(_index, ValidSeconds(atSeconds), std::move(action));
    return *this;
}

}  // namespace tavrin
