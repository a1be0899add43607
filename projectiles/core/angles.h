#pragma once

#include <numbers>

// The game's angles in radians. Each is worked out in double and rounded to
// float once, as the game rounds it; a float sum of these would differ in the
// last bit.
inline constexpr float Pi = static_cast<float>(std::numbers::pi);
inline constexpr float HalfPi = static_cast<float>(std::numbers::pi / 2.0);
inline constexpr float ThreeHalvesPi = static_cast<float>(std::numbers::pi * 1.5);

constexpr float PiOver(int n) { return static_cast<float>(std::numbers::pi / n); }

// The kinds give their angle offsets in whole degrees (18 degrees is pi/10 to
// the last bit).
constexpr float Radians(double degrees) { return static_cast<float>(degrees * (std::numbers::pi / 180.0)); }
