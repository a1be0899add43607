#pragma once

#include <cstdint>

// Our own generator and noise: the art must come out byte for byte the same
// on every build, so nothing here reads the clock or the C library's rand().
namespace art {

class Prng {
 public:
  explicit Prng(std::uint64_t seed) : state_(seed) {}
  std::uint32_t Next();
  // Uniform in [0, 1).
  float Unit() { return static_cast<float>(Next() >> 8) * (1.0f / 16777216.0f); }
  float Range(float lo, float hi) { return lo + (hi - lo) * Unit(); }
  // Uniform in [0, n).
  int Below(int n) { return static_cast<int>(Next() % static_cast<std::uint32_t>(n)); }

 private:
  std::uint64_t state_;
};

// A repeatable value in [0, 1) for a lattice point.
float Hash(int x, int y, int seed);

// Smooth value noise in [0, 1). With a period the lattice wraps, so a picture
// built from it tiles seamlessly (period 0 = no wrap).
float ValueNoise(float x, float y, int seed, int periodX = 0, int periodY = 0);

// Sum of octaves; each halves the amplitude and doubles the frequency (and
// the period, so wrapping survives).
float Fbm(float x, float y, int seed, int octaves, int periodX = 0, int periodY = 0);

}  // namespace art
