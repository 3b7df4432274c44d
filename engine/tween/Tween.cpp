/*
 * Implements the handles, which keep no pointer: the slot is looked up again by index and serial
 * on each use. Makers get a slot through Make and then fill in its getter, setter and shape or end
 * value, and the option calls write further fields into the same slot. Delay and loops go through
 * TopSlot and stop applying once the tween has a parent, while the link and the completion action
 * go through Slot and still work inside a sequence.
 */
#include "engine/tween/Tween.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/TweenLink.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/TweenPlayer.h"

namespace tavrin {

using detail::NoSlot;
using detail::SlotKind;
using detail::TweenSlot;
using detail::ValidSeconds;

// ---- handle ----

TweenSlot* TweenRef::Slot() const {
    TweenManager* m = TweenManager::Instance();
    return m ? m->Resolve(_index, _serial) : nullptr;
}

TweenSlot* TweenRef::TopSlot() const {
    TweenSlot* s = Slot();
    return s && s->parent == NoSlot ? s : nullptr;
}

void TweenRef::Kill(bool complete) const {
    TweenManager* m = TweenManager::Instance();
    if (!m) return;
    if (complete) m->Complete(_index, _serial, false);
    else m->Kill(_index, _serial);
}

void TweenRef::Complete(bool withCallbacks) const {
    if (TweenManager* m = TweenManager::Instance()) m->Complete(_index, _serial, withCallbacks);
}

float TweenRef::DurationSeconds() const {
    const TweenSlot* s = Slot();
    return s ? static_cast<float>(s->duration) : 0.0f;
}

void TweenRef::ApplyDelay(float seconds) const {
    TweenSlot* s = TopSlot();
    if (s && !s->started) s->delay = ValidSeconds(seconds);
}

void TweenRef::ApplyLoops(int count, LoopType type) const {
    TweenSlot* s = TopSlot();
    if (!s) return;
    // A negative count becomes -1 and 0 becomes 1. Unlike ApplyDelay, this also writes to a tween
    // that has started.
    s->loops = count < 0 ? -1 : std::max(count, 1);
    s->loopType = type;
}

void TweenRef::ApplyLink(GameObject& object) const {
    TweenSlot* s = Slot();
    if (!s) return;
    if (object.IsDestroyed()) {
        s->inert = true;  // before Kill, which may hand the slot back to the pool at once
        Kill();
        return;
    }
    // One TweenLink per object is enough however many tweens link to it, as each slot records the
    // object itself.
    if (!object.GetComponent<TweenLink>()) object.AddComponent<TweenLink>(object);
    s->link = &object;
}

void TweenRef::ApplyOnComplete(TweenAction action) const {
    if (TweenSlot* s = Slot()) s->onComplete = std::move(action);
}

// ---- makers ----

Tween Tween::Make(SlotKind kind, float durationSeconds) {
    TweenManager* m = TweenManager::Instance();
    if (!m) {
        // Warns once per run, since code that makes tweens every frame would flood the log.
        static bool warned = false;
        if (!warned) Log::Warning("Tween requested with no tween manager running; it will not play.");
        warned = true;
        return {};
    }
    const uint32_t index = m->Create(kind, durationSeconds);
    return Tween(index, m->_pool.At(index).serial);
}

Tween Tween::MakeValue(detail::ValueGetter get, detail::ValueSetter set, TweenValue end, float durationSeconds) {
    Tween t = Make(SlotKind::Value, durationSeconds);
    if (TweenSlot* s = t.Slot()) {
        s->get = std::move(get);
        s->set = std::move(set);
        s->to = end;
    }
    return t;
}

Tween Tween::MakeShake(detail::ValueGetter get, detail::ValueSetter set, float durationSeconds, Vec3 strength,
                       float frequency, bool fallOff) {
    Tween t = Make(SlotKind::Shake, durationSeconds);
    if (TweenSlot* s = t.Slot()) {
        s->get = std::move(get);
        s->set = std::move(set);
        // A slot was found, so Instance is not null here. Drawing the seed only now means a shake
        // that got no slot does not shift the seeds of later ones.
        const uint64_t seed = TweenManager::Instance()->NextShakeSeed();
        s->shake = {strength, ShakeSegments(durationSeconds, frequency), fallOff, seed};
    }
    return t;
}

Tween Tween::DelayedCall(float seconds, TweenAction action) {
    Tween t = Make(SlotKind::Delay, seconds);
    // With no manager there is no slot to hold the action, so it is dropped and never runs.
    t.ApplyOnComplete(std::move(action));
    return t;
}

void Tween::SetStart(TweenValue start) const {
    TweenSlot* s = Slot();
    // Too late once the tween has started. To depends on this call for a fixed start, because it
    // then passes a null getter and there is nothing else to read.
    if (!s || s->started || s->kind != SlotKind::Value) return;
    s->from = start;
    s->fixedFrom = true;
}

TweenValue Tween::RawValueAt(float t) const {
    const TweenSlot* s = Slot();
    // Before the start, the from field is meaningful only if SetStart filled it.
    if (!s || !(s->started || s->fixedFrom)) return {};
    return detail::TweenPlayer::ValueAt(*s, t);
}

}  // namespace tavrin
