/*
 * Replaces the global operator new and delete with malloc and free so that allocations can be
 * counted while a switch is on. A measurement resets the count, switches counting on, runs its
 * work, switches it off and then reads the total.
 */
#include "Allocations.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

// Atomic because several threads may allocate at once; relaxed order still loses no increment, but
// it orders no other memory.
std::atomic<bool> counting{false};
std::atomic<long> allocations{0};

}  // namespace

namespace bench {

void CountAllocations(bool on) {
    counting.store(on, std::memory_order_relaxed);
}

long Allocations() {
    return allocations.load(std::memory_order_relaxed);
}

void ResetAllocations() {
    allocations.store(0, std::memory_order_relaxed);
}

}  // namespace bench

// g++ cannot see that these replacements pair malloc with free on purpose.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
    if (counting.load(std::memory_order_relaxed))
        allocations.fetch_add(1, std::memory_order_relaxed);
    // malloc(0) may return null, which would pass for a failure here, so a size of 0 asks for one
    // byte.
    if (void* p = std::malloc(size == 0 ? 1 : size))
        return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
#pragma GCC diagnostic pop
