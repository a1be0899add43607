#include <sys/mman.h>

#include "platform/memory.h"

// Anonymous pages that read as zero until written, reserved rather than
// committed, so the region may be sized for the whole picture budget. Being
// no heap allocation, it is not scanned for pointers by LeakSanitizer. How
// its pages are backed ahead of a write is each backend's own
// (PrefaultPixelMemory).
namespace plat {

void* MapPixelMemory(std::size_t bytes) {
  if (bytes == 0) return nullptr;
  void* base = ::mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
  return base != MAP_FAILED ? base : nullptr;
}

void UnmapPixelMemory(void* base, std::size_t bytes) {
  if (base != nullptr && bytes > 0) ::munmap(base, bytes);
}

}  // namespace plat
