#include <sys/mman.h>

#include "platform/memory.h"

// Anonymous pages, made ready as they are first written. Being no heap
// allocation, the region is not scanned for pointers by LeakSanitizer.
namespace plat {

void* MapPixelMemory(std::size_t bytes) {
  if (bytes == 0) return nullptr;
  void* base = ::mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
  return base != MAP_FAILED ? base : nullptr;
}

void PrefaultPixelMemory(void*, std::size_t) {}

void UnmapPixelMemory(void* base, std::size_t bytes) {
  if (base != nullptr && bytes > 0) ::munmap(base, bytes);
}

}  // namespace plat
