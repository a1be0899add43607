/*
 * Defines the random sequence's state from its list and sets its seed.
 */
#include "engine/random.h"

#define STATE_LIST "engine/random_state.inc"
#include "engine/state/define_list.h"

void SeedRandom(std::uint32_t seed) { RandomNext = seed; }
