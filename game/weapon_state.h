#pragma once

#include <cstdint>

#include "projectiles/projectile_records.h"

// The player's shots, bombs and laser. Shot positions and steps are whole
// pixels and per frame.

// Pools B, C and D. SideStep and Speed are magnitudes; the record's group
// gives their directions.
struct PlayerShotRecord {
  std::int32_t x;
  std::int32_t y;
  std::int32_t SideStep;
  std::int32_t Speed;
  std::int32_t Active;
};
static_assert(sizeof(PlayerShotRecord) == 20);

struct BombRecord {
  std::int32_t x;
  std::int32_t y;
  std::int32_t Speed;  // pixels per call; negative, so a bomb flies against its Angle
  std::int32_t Active;
  float Angle;
};
static_assert(sizeof(BombRecord) == 20);

struct BeamAnchorRecord {
  std::int32_t x;
  std::int32_t y;
  std::int32_t Active;
};
static_assert(sizeof(BeamAnchorRecord) == 12);

// Groups: pool A 4 x 50, pools B and D 3 x 26, pool C 6 x 26.
inline constexpr int PlayerShotCountA = 200;
inline constexpr int PlayerShotCountB = 78;
inline constexpr int PlayerShotCountC = 156;
inline constexpr int PlayerShotCountD = 78;
extern RayShotRecord PlayerShotPoolA[PlayerShotCountA];
extern PlayerShotRecord PlayerShotPoolB[PlayerShotCountB];
extern PlayerShotRecord PlayerShotPoolC[PlayerShotCountC];
extern PlayerShotRecord PlayerShotPoolD[PlayerShotCountD];

// Bombs 0-39 are fired and drawn; all 80 are moved.
inline constexpr int PlayerBombCount = 80;
extern BombRecord PlayerBombPool[PlayerBombCount];

// Anchors 0-15 carry the left half of the beam, 16-31 the right half.
inline constexpr int BeamAnchorCount = 32;
extern BeamAnchorRecord BeamAnchorPool[BeamAnchorCount];

extern int VolleyCounterA;
extern int VolleyCounterB;
extern int VolleyCounterC;
extern int VolleyCounterD;
extern int BombVolleyCounter;
extern int LaserCounter;
extern int MuzzleFlashB;
extern int MuzzleFlashC;
extern int MuzzleFlashD;
extern int SpecialWeaponOn;  // set and cleared together with ShotLevelUp
extern int ShotLevelUp;
