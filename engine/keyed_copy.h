#pragma once

#include <cstdint>

// The keyed copy of a w x h block of pixels: source pixels of the key value
// are left out, every other one replaces the destination's. Rows are `pitch`
// pixels apart. Where the processor has 64-byte masked stores, a whole row
// segment is stored in one step without reading the destination; elsewhere
// sixteen bytes at a time. Both draw the same pixels.
void CopyKeyedBlock(const std::uint32_t* src, int srcPitch, std::uint32_t* dst, int dstPitch, int w, int h,
                    std::uint32_t key);
void CopyKeyedBlock(const std::uint16_t* src, int srcPitch, std::uint16_t* dst, int dstPitch, int w, int h,
                    std::uint16_t key);

namespace oxDraw {

// Whether keyed blits take the 64-byte path (the default, where the processor
// has it); off, every keyed blit takes the sixteen-byte one. Returns whether
// the 64-byte path is now in use. For tests and benchmarks.
bool UseWideKeyedCopy(bool on);

}  // namespace oxDraw
