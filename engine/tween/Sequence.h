#pragma once
#include "engine/tween/Tween.h"

namespace tavrin {

// A timeline of tweens and callbacks played as one tween, with its own ease (Linear unless set), loops
// and OnComplete. Build it in the frame it is made: once it has played, or for tweens that have played
// or already belong to a sequence, the building calls do nothing. Tweens inside are driven by it alone.
class Sequence : public TweenOptions<Sequence> {
public:
    Sequence() = default;
    static Sequence Create();

    // At the end of the timeline.
    Sequence& Append(const TweenRef& item);
    // At the start of the item added last by Append, Join, Insert or AppendInterval.
    Sequence& Join(const TweenRef& item);
    Sequence& Insert(float atSeconds, const TweenRef& item);
    Sequence& AppendInterval(float seconds);
    // Callbacks run when the playhead passes them going forwards.
    Sequence& AppendCallback(TweenAction action);
    Sequence& InsertCallback(float atSeconds, TweenAction action);

private:
    Sequence(uint32_t index, uint64_t serial) : TweenOptions(index, serial) {}
    Sequence& Place(const TweenRef& item, double atSeconds);
    detail::TweenSlot* Editable() const;
};

}  // namespace tavrin
