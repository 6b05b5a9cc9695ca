/*
 * Replaces the global operator new and delete so that every allocation goes through Allocate and
 * Release. These keep a running byte count and its highest value. MarkHeapPeak restarts that peak
 * at the current count.
 */
#include "HeapMeter.h"

#include <malloc.h>

#include <cstdlib>
#include <new>

namespace broadsider {

namespace {

int64_t gBytesInUse = 0;
int64_t gPeak = 0;

void* Allocate(std::size_t size) {
    // A request for zero bytes still asks malloc for one, so a non-null block comes back.
    void* block = std::malloc(size == 0 ? 1 : size);
    if (block == nullptr) throw std::bad_alloc();
    // Counts the usable size, which may exceed the size asked for. Release subtracts the same
    // measure, so the count returns to where it was.
    gBytesInUse += static_cast<int64_t>(malloc_usable_size(block));
    if (gBytesInUse > gPeak) gPeak = gBytesInUse;
    return block;
}

void Release(void* block) noexcept {
    if (block == nullptr) return;
    gBytesInUse -= static_cast<int64_t>(malloc_usable_size(block));
    std::free(block);
}

}  // namespace

int64_t HeapBytesInUse() { return gBytesInUse; }
void MarkHeapPeak() { gPeak = gBytesInUse; }
int64_t HeapPeakSinceMark() { return gPeak; }

}  // namespace broadsider

void* operator new(std::size_t size) { return broadsider::Allocate(size); }
void* operator new[](std::size_t size) { return broadsider::Allocate(size); }
void operator delete(void* block) noexcept { broadsider::Release(block); }
void operator delete[](void* block) noexcept { broadsider::Release(block); }
void operator delete(void* block, std::size_t) noexcept { broadsider::Release(block); }
void operator delete[](void* block, std::size_t) noexcept { broadsider::Release(block); }
