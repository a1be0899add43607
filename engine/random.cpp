#include "engine/random.h"

std::uint32_t RandomNext = 1;

void SeedRandom(std::uint32_t seed) { RandomNext = seed; }

int NextRandom() {
  RandomNext = RandomNext * 1103515245u + 12345u;
  return static_cast<int>((RandomNext / 65536u) % 32768u);
}
