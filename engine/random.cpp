#include "engine/random.h"

#define STATE_LIST "engine/random_state.inc"
#include "engine/state/define_list.h"

void SeedRandom(std::uint32_t seed) { RandomNext = seed; }

int NextRandom() {
  RandomNext = RandomNext * 1103515245u + 12345u;
  return static_cast<int>((RandomNext / 65536u) % 32768u);
}
