/*
 * Deterministic random numbers and lattice noise. Prng advances its own 64-bit state by a fixed
 * step and mixes it down to 32 bits. Hash maps an integer lattice point and seed to a value in [0,
 * 1). ValueNoise blends the four hashes around a point. Fbm sums octaves of ValueNoise. Only a
 * Prng's own state persists between calls.
 */
#include "tools/assets/noise.h"

#include <cmath>

namespace art {

std::uint32_t Prng::Next() {
  // splitmix64: tiny, fast and good enough for art.
  state_ += 0x9E3779B97F4A7C15ull;
  std::uint64_t z = state_;
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return static_cast<std::uint32_t>((z ^ (z >> 31)) >> 32);
}

float Hash(int x, int y, int seed) {
  std::uint32_t h = static_cast<std::uint32_t>(x) * 374761393u +
                    static_cast<std::uint32_t>(y) * 668265263u +
                    static_cast<std::uint32_t>(seed) * 2246822519u;
  h = (h ^ (h >> 13)) * 1274126177u;
  h ^= h >> 16;
  // Only the low 24 bits are kept, which a float holds exactly, so the largest result is
  // (2^24-1)/2^24 and never rounds up to 1.0.
  return static_cast<float>(h & 0xFFFFFFu) * (1.0f / 16777216.0f);
}

namespace {

int Wrap(int v, int period) {
  if (period <= 0) return v;
  // C++ % truncates toward zero, so -1 % 4 is -1; adding the period makes it 3.
  int m = v % period;
  return m < 0 ? m + period : m;
}

// Smoothstep maps 0 to 0, 0.5 to 0.5 and 1 to 1, with zero slope at both ends, so neighbouring
// cells join without a crease.
float Smooth(float t) { return t * t * (3.0f - 2.0f * t); }

}  // namespace

float ValueNoise(float x, float y, int seed, int periodX, int periodY) {
  // Floor rather than truncation, so x = -0.25 lands in cell -1 with fraction 0.75.
  float fx = std::floor(x);
  float fy = std::floor(y);
  int ix = static_cast<int>(fx);
  int iy = static_cast<int>(fy);
  float tx = Smooth(x - fx);
  float ty = Smooth(y - fy);
  int x0 = Wrap(ix, periodX), x1 = Wrap(ix + 1, periodX);
  int y0 = Wrap(iy, periodY), y1 = Wrap(iy + 1, periodY);
  float a = Hash(x0, y0, seed), b = Hash(x1, y0, seed);
  float c = Hash(x0, y1, seed), d = Hash(x1, y1, seed);
  float top = a + (b - a) * tx;
  float bottom = c + (d - c) * tx;
  return top + (bottom - top) * ty;
}

float Fbm(float x, float y, int seed, int octaves, int periodX, int periodY) {
  float sum = 0.0f, amplitude = 0.5f, norm = 0.0f;
  for (int i = 0; i < octaves; ++i) {
    // Each octave gets its own seed, so the octaves do not share one lattice.
    sum += amplitude * ValueNoise(x, y, seed + i * 101, periodX, periodY);
    norm += amplitude;
    amplitude *= 0.5f;
    x *= 2.0f;
    y *= 2.0f;
    // The period doubles with the coordinates, so a period of 4 at scale 1 becomes 8 at scale 2
    // and still wraps at the same place.
    periodX *= 2;
    periodY *= 2;
  }
  // Dividing by the summed amplitudes keeps the result in [0, 1). For three octaves, 0.5 + 0.25 +
  // 0.125 gives 0.875.
  return sum / norm;
}

}  // namespace art
