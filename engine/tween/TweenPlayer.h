#pragma once
#include <cstdint>

#include "engine/tween/TweenPool.h"

namespace tavrin::detail {

// Moves tweens through their local time: delays, loops, start capture, sequences and their children.
// Callers hold a TweenPool::Busy around every call, since setters and callbacks run inside.
class TweenPlayer {
public:
    explicit TweenPlayer(TweenPool& pool) : _pool(pool) {}

    // Renders a top-level tween at tau seconds of its own time (delay included).
    void Advance(uint32_t index, double tau, bool callbacks);
    bool ReachedEnd(uint32_t index) const;
    // The end state; endless loops stop at the end of a forward pass.
    void JumpToEnd(uint32_t index, bool callbacks);
    // Marks the tree dead, runs its OnComplete once, and returns it to the pool.
    void Finish(uint32_t index);
    void KillTree(uint32_t index);
    // Endless tweens drop whole back-and-forth pairs of cycles so their clocks stay small.
    void KeepSmall(uint32_t index);

    static TweenValue ValueAt(const TweenSlot& slot, float t);

private:
    struct Cycle {
        int64_t index;
        double within;
    };
    static Cycle Split(const TweenSlot& s, double tau);
    static float Progress(const TweenSlot& s, Cycle c);
    static double InnerAt(const TweenSlot& s, Cycle c);
    bool Alive(uint32_t index, uint64_t serial) const;

    void Render(uint32_t index, double tau, bool callbacks);
    void RenderValue(uint32_t index, double tau);
    bool Begin(uint32_t index);
    void RenderSequence(uint32_t index, double tau, bool callbacks);
    void WalkCycles(uint32_t index, Cycle target, bool callbacks);
    bool NextCycle(uint32_t index, bool callbacks);
    bool PreviousCycle(uint32_t index);
    void RenderInner(uint32_t index, double from, double to, bool callbacks);
    bool RewindAfter(uint32_t index, double to);
    void GotoChild(uint32_t index, double local, bool callbacks);
    void MarkDead(uint32_t index);
    void ReleaseTree(uint32_t index);

    TweenPool& _pool;
};

}  // namespace tavrin::detail
