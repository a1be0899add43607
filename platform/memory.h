#pragma once

#include <cstddef>

// Pixel memory for the screen's surfaces: one region taken once for all of
// them, so that the pictures decoded at start-up do not each pay for fresh
// pages, page by page, as they are first written.
namespace plat {

// `bytes` of memory that reads as zero until written; null when there is not
// so much to be had.
void* MapPixelMemory(std::size_t bytes);

// Has [at, at + bytes) of a mapped region backed and ready to be written,
// all at once rather than on each page's first write. Its contents stay as
// they are.
void PrefaultPixelMemory(void* at, std::size_t bytes);

void UnmapPixelMemory(void* base, std::size_t bytes);

}  // namespace plat
