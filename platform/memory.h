#pragma once

#include <cstddef>

// Pixel memory for the screen's surfaces: one region taken once for all of
// them, so that the pictures decoded at start-up do not each pay for fresh
// pages, page by page, as they are first written.
namespace plat {

// `bytes` of address space that reads as zero until written; null when the
// system will not map so much. The memory itself is taken page by page, when
// a page is backed or first written, so a region that was given is no promise
// that its memory is there: on a machine that has run out of it, the system
// ends the program at that write, as it ends any program that runs out.
void* MapPixelMemory(std::size_t bytes);

// Has [at, at + bytes) of a mapped region backed, all at once rather than on
// each page's first write, and touches no byte outside it. Its contents stay
// as they are. Only a speed-up: pages it could not back are taken when first
// written, as above.
void PrefaultPixelMemory(void* at, std::size_t bytes);

void UnmapPixelMemory(void* base, std::size_t bytes);

}  // namespace plat
