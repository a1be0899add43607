#include <cstdlib>

#include "platform/memory.h"

// Tests only need memory that reads as zero; the allocator's own pages come
// ready whenever they are first written.
namespace plat {

void* MapPixelMemory(std::size_t bytes) { return bytes > 0 ? std::calloc(bytes, 1) : nullptr; }

void PrefaultPixelMemory(void*, std::size_t) {}

void UnmapPixelMemory(void* base, std::size_t) { std::free(base); }

}  // namespace plat
