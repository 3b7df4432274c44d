#include "engine/tween/TweenManager.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/EngineContext.h"
#include "engine/tween/Tween.h"

namespace tavrin {

using detail::NoSlot;
using detail::SlotKind;
using detail::TweenPool;
using detail::TweenSlot;
using detail::ValidSeconds;

TweenManager::TweenManager() : _context(EngineContext::Current()) {
    _active.reserve(TweenPool::ChunkSize * 4);
    _context.tweens = this;
}

TweenManager::TweenManager(const Time& frameTime) : TweenManager() { _frameTime = &frameTime; }

TweenManager::~TweenManager() {
    if (_context.tweens == this) _context.tweens = nullptr;
}

TweenManager* TweenManager::Instance() { return EngineContext::Current().tweens; }

uint32_t TweenManager::Create(SlotKind kind, float durationSeconds, bool topLevel) {
    const uint32_t index = _pool.Acquire();
    TweenSlot& s = _pool.At(index);
    s.kind = kind;
    s.duration = ValidSeconds(durationSeconds);
    // Sequences play their timeline as laid out; shakes swing evenly.
    s.ease = kind == SlotKind::Sequence || kind == SlotKind::Shake ? Ease::Linear : _defaultEase;
    s.createdFrame = _frameTime ? _frameTime->frameCount : 0;
    // Tweens made and finished between ticks would otherwise pile up in the list.
    if (topLevel && !_iterating && _active.size() == _active.capacity()) DropFinished();
    if (topLevel) _active.push_back({index, s.serial});
    return index;
}

TweenSlot* TweenManager::ResolveTop(const Entry& e) {
    TweenSlot* s = _pool.Resolve(e.index, e.serial);
    return s && s->parent == NoSlot ? s : nullptr;
}

void TweenManager::Tick(const Time& time) {
    // Tweens made during the tick start on the next one.
    ForEachActive([&](const Entry& e) { Step(e, time); });
}

// Walks the list by index as callbacks may add to it; each visit gets a copy of its entry, since a
// callback that grows the list moves it. Finished entries are dropped once all user code has returned
// and its slots are back in the pool.
template <class Visit>
void TweenManager::ForEachActive(Visit&& visit) {
    {
        TweenPool::Busy busy(_pool);
        const bool wasIterating = std::exchange(_iterating, true);
        const size_t count = _active.size();
        for (size_t i = 0; i < count; ++i) {
            const Entry entry = _active[i];
            visit(entry);
        }
        _iterating = wasIterating;
    }
    if (!_iterating) DropFinished();
}

void TweenManager::DropFinished() {
    std::erase_if(_active, [this](const Entry& e) { return ResolveTop(e) == nullptr; });
}

void TweenManager::Step(const Entry& e, const Time& time) {
    TweenSlot* s = ResolveTop(e);
    if (!s || (_frameTime && s->createdFrame == time.frameCount)) return;
    const double delta = s->realTime ? time.unscaledDeltaTime : time.deltaTime;
    _player.Advance(e.index, s->position + std::max(delta, 0.0), true);
    if (!_pool.Resolve(e.index, e.serial)) return;
    if (_player.ReachedEnd(e.index)) _player.Finish(e.index);
    else _player.KeepSmall(e.index);
}

void TweenManager::Complete(uint32_t index, uint64_t serial, bool withCallbacks) {
    if (!ResolveTop({index, serial})) return;
    TweenPool::Busy busy(_pool);
    _player.JumpToEnd(index, withCallbacks);
    if (_pool.Resolve(index, serial)) _player.Finish(index);
}

void TweenManager::Kill(uint32_t index, uint64_t serial) {
    if (ResolveTop({index, serial})) _player.KillTree(index);
}

int TweenManager::CompleteAll(const void* target) {
    if (!target) return 0;
    int done = 0;
    ForEachActive([&](const Entry& e) {
        const TweenSlot* s = ResolveTop(e);
        if (!s || s->target != target) return;
        Complete(e.index, e.serial, false);
        ++done;
    });
    return done;
}

int TweenManager::KillAll(const void* target, bool complete) {
    if (complete) return CompleteAll(target);
    if (!target) return 0;
    int done = 0;
    ForEachActive([&](const Entry& e) {
        const TweenSlot* s = ResolveTop(e);
        if (!s || s->target != target) return;
        _player.KillTree(e.index);
        ++done;
    });
    return done;
}

bool TweenManager::IsTweening(const void* target) const {
    if (!target) return false;
    for (const Entry& e : _active) {
        const TweenSlot& s = _pool.At(e.index);
        if (s.serial == e.serial && !s.dead && s.parent == NoSlot && s.target == target) return true;
    }
    return false;
}

int TweenManager::ActiveCount() const {
    int n = 0;
    for (const Entry& e : _active) {
        const TweenSlot& s = _pool.At(e.index);
        n += s.serial == e.serial && !s.dead && s.parent == NoSlot;
    }
    return n;
}

// A tween inside a sequence can't be stopped on its own, so one whose object is gone just goes still.
void TweenManager::DropLinked(const GameObject* object) {
    TweenPool::Busy busy(_pool);
    for (uint32_t i = 0; i < _pool.Capacity(); ++i) {
        TweenSlot& s = _pool.At(i);
        if (s.serial == 0 || s.dead || s.link != object) continue;
        s.link = nullptr;
        if (s.parent == NoSlot) _player.KillTree(i);
        else s.inert = true;
    }
}

}  // namespace tavrin
