#pragma once

#include <cstdint>

// Records of the enemy projectiles, shared with the enemy-shot pools and the
// player's path shots. Every field is 32 bits and the fields keep the order
// of the original records, so a pool is a plain array that can be dumped and
// compared whole.

// Where an idle record waits: far below the screen, so drawing it blits
// nothing.
inline constexpr float ParkX = -500.0f;
inline constexpr float ParkY = 2550.0f;
// Ray records (and the player's integer records) park at whole pixels.
inline constexpr int RayParkX = -500;
inline constexpr int RayParkY = 500;
// Heading a parked record is given: -3 degrees, rounded to single precision.
inline constexpr float ParkAngle = static_cast<float>(-3.14159265358979323846 / 60.0);

// Aimed lines and the small enemies' aimed and line shots.
struct AimedShotRecord {
  std::int32_t Frame;   // animation cell
  float x;
  float y;
  float Angle;          // heading, radians
  float Speed;          // px/s
  float Phase;          // sideways-push clock of two aimed-line kinds
  std::int32_t Active;
};
static_assert(sizeof(AimedShotRecord) == 28);

// Aimed fans, rotating streams and the mid enemies' fan shots.
struct FanShotRecord {
  std::int32_t Frame;
  std::int32_t FireCounter;  // per-record counter of the cyclic spawners
  float x;
  float y;
  float Angle;
  float Speed;
  std::int32_t Active;
};
static_assert(sizeof(FanShotRecord) == 28);

// Curving streams and the player's path shots: integer positions.
struct RayShotRecord {
  std::int32_t x;
  std::int32_t y;
  float PathTimer;  // clock of the scripted path
  std::int32_t Active;
};
static_assert(sizeof(RayShotRecord) == 16);
