#pragma once

#include <cstdint>

// The game's one random sequence, the C library's sample generator, so that a
// seed gives the same numbers on every build.
inline constexpr int RandomMax = 32767;

#define STATE_LIST "engine/random_state.inc"
#include "engine/state/declare_list.h"

void SeedRandom(std::uint32_t seed);
// 0 .. RandomMax.
int NextRandom();
