/*
 * Hands out tween slots by index, with a new serial per use so old handles stop matching. Release
 * marks a slot dead; Recycle resets it, at once or when the outermost Busy scope ends.
 */
#include "engine/tween/TweenPool.h"

namespace tavrin::detail {

TweenPool::TweenPool() { Grow(); }

void TweenPool::Grow() {
    const uint32_t base = Capacity();
    _chunks.push_back(std::make_unique<std::array<TweenSlot, ChunkSize>>());
    _free.reserve(Capacity());
    _pending.reserve(Capacity());
    // Pushed in reverse so the lowest index is taken first.
    for (uint32_t i = ChunkSize; i > 0; --i) _free.push_back(base + i - 1);
}

uint32_t TweenPool::Acquire() {
    if (_free.empty()) Grow();
    const uint32_t index = _free.back();
    _free.pop_back();
    At(index).serial = ++_nextSerial;
    return index;
}

TweenSlot* TweenPool::Resolve(uint32_t index, uint64_t serial) {
    if (serial == 0 || index >= Capacity()) return nullptr;
    TweenSlot& slot = At(index);
    return slot.serial == serial && !slot.dead ? &slot : nullptr;
}

void TweenPool::Release(uint32_t index) {
    TweenSlot& slot = At(index);
    // A second release would list the index as free twice, giving two tweens one slot.
    if (slot.serial == 0 || slot.released) return;
    slot.dead = true;
    slot.released = true;
    if (_busy > 0) _pending.push_back(index);
    else Recycle(index);
}

void TweenPool::Recycle(uint32_t index) {
    At(index) = TweenSlot{};
    _free.push_back(index);
}

TweenPool::Busy::~Busy() {
    if (--_pool._busy > 0) return;
    // Recycling destroys captured callables, whose destructors may release more.
    ++_pool._busy;
    // Size is read each round to include releases queued by those destructors.
    for (size_t i = 0; i < _pool._pending.size(); ++i) _pool.Recycle(_pool._pending[i]);
    _pool._pending.clear();
    --_pool._busy;
}

}  // namespace tavrin::detail
