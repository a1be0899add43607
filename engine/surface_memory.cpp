#include "engine/surface_memory.h"

#include <sanitizer/asan_interface.h>

#include <cstdint>
#include <cstring>

#include "platform/memory.h"

#if defined(__SANITIZE_ADDRESS__)
#define SURFACE_MEMORY_CHECKED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define SURFACE_MEMORY_CHECKED 1
#endif
#endif
#ifndef SURFACE_MEMORY_CHECKED
#define SURFACE_MEMORY_CHECKED 0
#endif

// Slots are placed first fit, in address order, so a picture reloaded after a
// lost display takes back the room it gave up, and the region never grows:
// what it holds is bounded by its size, whatever is loaded and released.
//
// Under AddressSanitizer every byte of the region that no surface owns is
// poisoned, and each surface is followed by a poisoned guard, so a read or
// write past a surface's pixels is caught as it would be past an allocation
// of its own.

namespace {

constexpr std::size_t Alignment = 64;
constexpr std::size_t GuardBytes = SURFACE_MEMORY_CHECKED ? 64 : 0;
constexpr int ScreenSurfaceCount = FirstLoadedObject + 1;  // objects 0-3 and the back buffer

struct Extent {
  std::size_t offset = 0;
  std::size_t size = 0;   // with its alignment and guard; 0 when the slot holds nothing
  std::size_t bytes = 0;  // what the surface asked for
};

std::uint8_t* region = nullptr;
std::size_t capacity = 0;
std::size_t prefaulted = 0;  // pictures' memory below it is backed
std::size_t everUsed = 0;    // from the start, handed out at some time; zero beyond
Extent extents[surface_memory::SlotCount];
int byOffset[surface_memory::SlotCount];  // the slots holding memory, in address order
int holding = 0;
std::size_t pictureBytes = 0;

std::size_t RoundUp(std::size_t value, std::size_t step) { return (value + step - 1) / step * step; }

bool IsPictureSlot(int slot) { return slot >= FirstLoadedObject && slot < DrawObjectCount; }

void Poison(std::size_t offset, std::size_t size) { ASAN_POISON_MEMORY_REGION(region + offset, size); }

void Unpoison(std::size_t offset, std::size_t size) { ASAN_UNPOISON_MEMORY_REGION(region + offset, size); }

// The lowest gap that holds `size`, and where it goes in the address order;
// false when none does.
bool FindGap(std::size_t size, std::size_t* offset, int* position) {
  std::size_t from = 0;
  for (int i = 0; i < holding; ++i) {
    const Extent& next = extents[byOffset[i]];
    if (next.offset - from >= size) {
      *offset = from;
      *position = i;
      return true;
    }
    from = next.offset + next.size;
  }
  if (capacity - from < size) return false;
  *offset = from;
  *position = holding;
  return true;
}

// Backs a picture's pages in one call, just before it is decoded into them:
// one call instead of a fault per page, and the pages the kernel has just
// cleared are still in the cache when the picture is written. (Backing four
// megabytes ahead made the pictures' start-up 3 ms slower than this.)
void Prefault(std::size_t from, std::size_t to) {
  if (to <= prefaulted) return;
  const std::size_t start = from > prefaulted ? from : prefaulted;
  plat::PrefaultPixelMemory(region + start, to - start);
  prefaulted = to;
}

// Memory never handed out is still as the mapping gave it: zero.
void Blacken(std::size_t offset, std::size_t bytes) {
  if (offset < everUsed) std::memset(region + offset, 0, (everUsed - offset < bytes ? everUsed - offset : bytes));
}

}  // namespace

namespace surface_memory {

bool Prepare(int width, int height) {
  if (holding != 0 || width <= 0 || height <= 0) return false;
  const std::size_t screenSurface = RoundUp(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4,
                                            Alignment) + GuardBytes;
  const std::size_t needed = ScreenSurfaceCount * screenSurface + PictureBudgetBytes +
                             static_cast<std::size_t>(SlotCount) * (Alignment + GuardBytes);
  if (region != nullptr && capacity >= needed) return true;
  if (region != nullptr) {
    Unpoison(0, capacity);
    plat::UnmapPixelMemory(region, capacity);
  }
  region = static_cast<std::uint8_t*>(plat::MapPixelMemory(needed));
  capacity = region != nullptr ? needed : 0;
  prefaulted = 0;
  everUsed = 0;
  if (region == nullptr) return false;
  Poison(0, capacity);
  return true;
}

void* Take(int slot, std::size_t bytes, bool black) {
  if (region == nullptr || slot < 0 || slot >= SlotCount || extents[slot].size != 0 || bytes == 0) return nullptr;
  if (IsPictureSlot(slot) && bytes > PictureBudgetBytes - pictureBytes) return nullptr;
  if (bytes > capacity) return nullptr;
  const std::size_t size = RoundUp(bytes, Alignment) + GuardBytes;
  std::size_t offset = 0;
  int position = 0;
  if (!FindGap(size, &offset, &position)) return nullptr;
  for (int i = holding; i > position; --i) byOffset[i] = byOffset[i - 1];
  byOffset[position] = slot;
  ++holding;
  extents[slot] = {offset, size, bytes};
  if (IsPictureSlot(slot)) pictureBytes += bytes;

  // The surface's bytes are its own before anything writes them, the
  // backing of its pages included. A picture is written whole as soon as it
  // has its memory, so its pages are backed now. The screen's own surfaces
  // are left to take their pages when first written: objects 2 and 3 never
  // are, object 1 at the first scene switch and the back buffer in the first
  // frame, and reading an untouched page costs nothing.
  Unpoison(offset, bytes);
  if (IsPictureSlot(slot)) Prefault(offset, offset + bytes);
  if (black) Blacken(offset, bytes);
  if (offset + bytes > everUsed) everUsed = offset + bytes;
  return region + offset;
}

void Give(int slot) {
  if (slot < 0 || slot >= SlotCount || extents[slot].size == 0) return;
  int position = 0;
  while (byOffset[position] != slot) ++position;
  for (int i = position; i + 1 < holding; ++i) byOffset[i] = byOffset[i + 1];
  --holding;
  const Extent extent = extents[slot];
  if (IsPictureSlot(slot)) pictureBytes -= extent.bytes;
  Poison(extent.offset, extent.size);
  extents[slot] = Extent();
}

std::size_t PictureBytes() { return pictureBytes; }

}  // namespace surface_memory
