/*
 * Replaces the global operator new and delete so that every allocation goes through malloc and
 * free, is counted, and can be made to fail on demand. Each form of new, plain or nothrow, single
 * or array, first bumps the count, then asks Refused whether its size is barred, and passes
 * malloc's block through Taken, which adds the block's usable size. Each delete form goes through
 * GiveBack, which subtracts that same usable size before freeing. All state is relaxed atomics, so
 * the figures are running totals with no ordering against other memory.
 */
#include "tools/alloc_counter/alloc_counter.h"

#include <malloc.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
std::atomic<std::uint64_t> allocations{0};
std::atomic<std::size_t> largestAllowed{0};
std::atomic<int> largeOnesSpared{0};
// Counted by the size the allocator gives each block, which it tells again,
// the same, when the block comes back: the two always balance.
std::atomic<std::size_t> bytesHeld{0};

// True only when a limit is set, the size exceeds it and the spare count is used up. The count
// drops on every oversized request: with spared 1, the first sees 1 and passes, and the second
// sees 0 and fails.
bool Refused(std::size_t size) {
  const std::size_t largest = largestAllowed.load(std::memory_order_relaxed);
  if (largest == 0 || size <= largest) return false;
  return largeOnesSpared.fetch_sub(1, std::memory_order_relaxed) <= 0;
}

void* Taken(void* p) {
  if (p != nullptr) bytesHeld.fetch_add(malloc_usable_size(p), std::memory_order_relaxed);
  return p;
}

void GiveBack(void* p) {
  if (p == nullptr) return;
  bytesHeld.fetch_sub(malloc_usable_size(p), std::memory_order_relaxed);
  std::free(p);
}
}  // namespace

std::size_t HeapBytesHeld() { return bytesHeld.load(std::memory_order_relaxed); }

std::uint64_t HeapAllocationCount() { return allocations.load(std::memory_order_relaxed); }

// Each call resets the spare count; bytes 0 turns refusal off whatever spared is.
void FailAllocationsAbove(std::size_t bytes, int spared) {
  largeOnesSpared.store(spared, std::memory_order_relaxed);
  largestAllowed.store(bytes, std::memory_order_relaxed);
}

void* operator new(std::size_t size) {
  allocations.fetch_add(1, std::memory_order_relaxed);
  if (!Refused(size)) {
    // A zero-byte request asks malloc for 1 byte; a null from malloc throws just as a refusal
    // does.
    if (void* p = Taken(std::malloc(size == 0 ? 1 : size))) return p;
  }
  throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  allocations.fetch_add(1, std::memory_order_relaxed);
  // Returns nullptr both on refusal and when malloc fails.
  return Refused(size) ? nullptr : Taken(std::malloc(size == 0 ? 1 : size));
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept { return operator new(size, tag); }
void operator delete(void* p) noexcept { GiveBack(p); }
void operator delete[](void* p) noexcept { GiveBack(p); }
// The size is ignored: GiveBack reads the block's usable size again instead.
void operator delete(void* p, std::size_t) noexcept { GiveBack(p); }
void operator delete[](void* p, std::size_t) noexcept { GiveBack(p); }
