#pragma once

#include <cstddef>

#include "engine/ox_draw.h"

// The pixel memory of every surface: one region, mapped once for the screen
// and large enough for all of them, rather than one allocation each. The
// pictures decoded at start-up then write into pages that are ready, instead
// of paying for each fresh page as it is first touched.
//
// Decoded pictures share one budget: the objects from FirstLoadedObject on
// (pictures, and the blank objects the pack reader makes) hold at most
// PictureBudgetBytes between them. That is three times what the game's own
// pictures take as 32-bit surfaces (20.5 MB), so any picture the game cuts
// from fits with room to spare, while a few hundred bytes of RLE that declare
// a picture of 64 MB cannot make the game hold gigabytes. A picture that
// would pass the budget is refused like one that cannot be made at all.
inline constexpr std::size_t PictureBudgetBytes = std::size_t{64} << 20;

namespace surface_memory {

// One slot per object, and the back buffer's after them.
inline constexpr int SlotCount = DrawObjectCount + 1;
inline constexpr int BackBufferSlot = DrawObjectCount;

// Has the region ready for a screen of width x height: the screen's own five
// surfaces beside the pictures' budget. Every slot must be empty. False when
// the memory cannot be had.
bool Prepare(int width, int height);

// `bytes` of pixel memory for an empty slot, black when `black` (otherwise as
// it happens to be: for a surface that is written whole before anything
// reads it); null when the region, or for a picture's slot the budget, has no
// room for it.
void* Take(int slot, std::size_t bytes, bool black);
// The slot's memory goes back to the region.
void Give(int slot);

// What the pictures' slots hold now, in bytes.
std::size_t PictureBytes();

}  // namespace surface_memory
