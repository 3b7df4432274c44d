#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/tween/Shake.h"
#include "engine/tween/TweenPlayer.h"
#include "engine/tween/TweenPool.h"

namespace tavrin {

class GameObject;
class EngineContext;

// Drives every top-level tween and sequence once per frame. One per scene: app/ makes it and adds it to
// the scene's systems. Pass the scene's Time so a tween made during a frame's updates starts counting on
// the next frame, as the engine's delayed calls do; without it every tween gets the next tick's delta.
class TweenManager final : public FrameSystem {
public:
    TweenManager();
    explicit TweenManager(const Time& frameTime);
    ~TweenManager() override;
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    // The newest live manager of the current engine context; null when none (tweens made then are
    // inactive handles).
    static TweenManager* Instance();

    void Tick(const Time& time) override;

    // Only top-level tweens and sequences answer to their target; tweens inside a sequence belong to it.
    int CompleteAll(const void* target);
    int KillAll(const void* target, bool complete = false);
    bool IsTweening(const void* target) const;

    void SeedShakes(uint64_t seed) { _random.Seed(seed); }
    // The ease of every new tween that is given none (sequences and shakes start Linear).
    void SetDefaultEase(Ease ease) { _defaultEase = ease; }
    int ActiveCount() const;
    uint32_t PoolCapacity() const { return _pool.Capacity(); }

private:
    friend class TweenRef;
    friend class Tween;
    friend class Sequence;
    friend class TweenLink;

    struct Entry {
        uint32_t index;
        uint64_t serial;
    };

    uint32_t Create(detail::SlotKind kind, float durationSeconds, bool topLevel = true);
    detail::TweenSlot* Resolve(uint32_t index, uint64_t serial) { return _pool.Resolve(index, serial); }
    detail::TweenSlot* ResolveTop(const Entry& e);
    void Step(const Entry& e, const Time& time);
    void DropFinished();
    template <class Visit>
    void ForEachActive(Visit&& visit);
    void Complete(uint32_t index, uint64_t serial, bool withCallbacks);
    void Kill(uint32_t index, uint64_t serial);
    bool AddChild(uint32_t sequence, uint32_t child, double atSeconds);
    void InsertSorted(detail::TweenSlot& sequence, uint32_t child);
    void AddCallback(uint32_t sequence, double atSeconds, TweenAction action);
    void DropLinked(const GameObject* object);
    uint64_t NextShakeSeed() { return _random.Next(); }

    detail::TweenPool _pool;
    detail::TweenPlayer _player{_pool};
    std::vector<Entry> _active;
    const Time* _frameTime = nullptr;
    bool _iterating = false;  // walking _active by index: no compaction now
    ShakeRandom _random;
    Ease _defaultEase = Ease::OutQuad;
    EngineContext& _context;
};

}  // namespace tavrin
