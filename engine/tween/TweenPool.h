#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/tween/TweenSlot.h"

namespace tavrin::detail {

// Chunked slot storage: addresses stay put while the pool grows, so a slot can be used across user
// callbacks that create tweens. Released slots are held back while user code runs (Busy) and reused later.
class TweenPool {
public:
    static constexpr uint32_t ChunkSize = 64;

    TweenPool();
    uint32_t Acquire();
    TweenSlot& At(uint32_t index) { return (*_chunks[index / ChunkSize])[index % ChunkSize]; }
    const TweenSlot& At(uint32_t index) const { return (*_chunks[index / ChunkSize])[index % ChunkSize]; }
    TweenSlot* Resolve(uint32_t index, uint64_t serial);
    void Release(uint32_t index);
    uint32_t Capacity() const { return static_cast<uint32_t>(_chunks.size()) * ChunkSize; }
    uint32_t InUse() const { return Capacity() - static_cast<uint32_t>(_free.size()); }

    // While user code may run: releases wait until the outermost scope ends.
    class Busy {
    public:
        explicit Busy(TweenPool& pool) : _pool(pool) { ++_pool._busy; }
        ~Busy();
        Busy(const Busy&) = delete;
        Busy& operator=(const Busy&) = delete;

    private:
        TweenPool& _pool;
    };

private:
    void Grow();
    void Recycle(uint32_t index);

    std::vector<std::unique_ptr<std::array<TweenSlot, ChunkSize>>> _chunks;
    std::vector<uint32_t> _free;
    std::vector<uint32_t> _pending;
    int _busy = 0;
    static inline uint64_t _nextSerial = 0;  // shared by all pools: a handle never matches another pool's slot
};

}  // namespace tavrin::detail
