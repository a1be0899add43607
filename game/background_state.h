#pragma once

#include <cstdint>

// The scrolling background layers, the stage-1 picture and the ending's
// starfield.

// One 360 x 480 tile of a layer.
struct BackgroundStripRecord {
  float x;
  float y;
};
static_assert(sizeof(BackgroundStripRecord) == 2 * 4);

// A layer is one column of tiles, strip i starting 480 i pixels above the
// first; it is long enough that no stage ever reaches its end.
inline constexpr int BackgroundStripCount = 5000;

// Layer 1 scrolls stage 1, layer 3 stage 2, layer 4 stage 3. Layers 2 and 5
// to 8 are only reset; layer 9 is the overlay drawn while OverlayLayerOn,
// which nothing sets.
extern BackgroundStripRecord BackgroundLayer1[BackgroundStripCount];
extern BackgroundStripRecord BackgroundLayer2[BackgroundStripCount];
extern BackgroundStripRecord BackgroundLayer3[BackgroundStripCount];
extern BackgroundStripRecord BackgroundLayer4[BackgroundStripCount];
extern BackgroundStripRecord BackgroundLayer5[BackgroundStripCount];
extern BackgroundStripRecord BackgroundLayer6[BackgroundStripCount];
extern BackgroundStripRecord BackgroundLayer7[BackgroundStripCount];
extern BackgroundStripRecord BackgroundLayer8[BackgroundStripCount];
extern BackgroundStripRecord BackgroundLayer9[BackgroundStripCount];
extern int OverlayLayerOn;

// The picture stage 1 opens over; placed like a single tile.
extern BackgroundStripRecord Stage1Picture;

struct StarRecord {
  std::int32_t Colour;  // 0..6
  float x;
  float y;
  float vx;
  float vy;
};
static_assert(sizeof(StarRecord) == 5 * 4);

inline constexpr int StarCount = 100;
extern StarRecord StarPool[StarCount];
