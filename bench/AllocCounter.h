#pragma once
#include <cstdint>

namespace tavrin::bench {

// Heap allocations made through global operator new since the process started (all threads).
uint64_t AllocationCount();

// Allocations made while it is alive.
class AllocationScope {
public:
    AllocationScope() : _start(AllocationCount()) {}
    uint64_t Count() const { return AllocationCount() - _start; }

private:
    uint64_t _start;
};

}  // namespace tavrin::bench
