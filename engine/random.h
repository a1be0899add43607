#pragma once

#include <cstdint>

// The game's one random sequence, the C library's sample generator, so that a
// seed gives the same numbers on every build.
inline constexpr int RandomMax = 32767;

#define STATE_LIST "engine/random_state.inc"
#include "engine/state/declare_list.h"

void SeedRandom(std::uint32_t seed);

// 0 .. RandomMax. Inline: the debris movers alone draw thousands a frame.
inline int NextRandom() {
  RandomNext = RandomNext * 1103515245u + 12345u;
  return static_cast<int>((RandomNext / 65536u) % 32768u);
}
