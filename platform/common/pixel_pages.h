#pragma once

#include <cstddef>

// The two ways pixel memory is backed ahead of its first write, shared by the
// backends' PrefaultPixelMemory.
namespace plat {

// Backs [at, at + bytes) in one call. False when the kernel does not know the
// call (before Linux 5.14); then nothing was done.
bool PopulatePixelPages(void* at, std::size_t bytes);

// Backs [at, at + bytes) by writing back, on each page it covers, the first of
// its bytes there: the contents stay as they are, and no byte outside the
// range is touched, since the rest of its first and last pages may belong to
// a neighbouring surface or to a guard that AddressSanitizer watches.
void TouchPixelPages(void* at, std::size_t bytes);

}  // namespace plat
