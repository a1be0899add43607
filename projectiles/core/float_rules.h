#pragma once

#include <cmath>

// How the game turns its float values into whole pixels and headings into
// steps. Sine and cosine run in double on the float angle and are rounded to
// float, so every build lands on the same pixel where a step sits exactly on a
// whole number.

inline float FloatSin(float angle) { return static_cast<float>(std::sin(static_cast<double>(angle))); }
inline float FloatCos(float angle) { return static_cast<float>(std::cos(static_cast<double>(angle))); }

// Far beyond every screen, and far enough inside the int range that a sprite
// offset or a hit-box margin added to it cannot overflow.
inline constexpr int TruncLimit = 1 << 30;

// Truncation toward zero. A value beyond the int range (or NaN) would make the
// plain conversion undefined; it lies off every screen either way, so it is
// held at the limit, NaN at the low one.
inline int TruncToInt(float value) {
  if (!(value > -static_cast<float>(TruncLimit))) return -TruncLimit;
  if (value >= static_cast<float>(TruncLimit)) return TruncLimit;
  return static_cast<int>(value);
}
