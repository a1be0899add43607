#pragma once

#include <cstdint>

// The bosses, their attack counters, entry banners, flames and the explosion
// lists of the stage clears.

struct BossRecord {
  float x;  // top-left of the boss picture
  float y;
  float SpareA;  // only the reset writes them
  float SpareB;
  float PathClock;  // +10 per second
  float HitPoints;
  float ClearTimer;  // +10 per second once the hit points are gone
  std::int32_t Dead;  // nothing sets it
  std::int32_t HitShown;  // nothing reads it
  std::int32_t HitFlag;   // raised by the hit markers
};
static_assert(sizeof(BossRecord) == 10 * 4);

// The spare bosses are never moved or drawn; they stay parked and only the
// player's hit tests look at them.
extern BossRecord Boss1;
extern BossRecord Boss2;
extern BossRecord Boss3;
extern BossRecord SpareBoss1;
extern BossRecord SpareBoss2;

// Attack ticks, one per frame of the boss's attack script.
extern int Boss1AttackCounter;
extern int Boss2AttackCounter;
extern int Boss3AttackCounter;

// Flame cell 0..9 of each boss drawer.
extern int Boss1FlameFrame;
extern int Boss2FlameFrame;
extern int Boss3FlameFrame;

struct BannerRecord {
  float x;
  float y;
  float Speed;
};
static_assert(sizeof(BannerRecord) == 3 * 4);
extern BannerRecord Boss1Banner;
extern BannerRecord Boss2Banner;

struct ExplosionSlotRecord {
  std::int32_t Frame;
  float x;
  float y;
};
static_assert(sizeof(ExplosionSlotRecord) == 3 * 4);

// Stage1BigExplosions also serves every boss drawer's hit-point bursts.
inline constexpr int BigExplosionCount = 8;
inline constexpr int SmallExplosionCount = 6;
extern ExplosionSlotRecord Stage1BigExplosions[BigExplosionCount];
extern ExplosionSlotRecord Stage1SmallExplosions[SmallExplosionCount];
extern ExplosionSlotRecord Stage2BigExplosions[BigExplosionCount];
extern ExplosionSlotRecord Stage2SmallExplosions[SmallExplosionCount];
extern ExplosionSlotRecord Stage3BigExplosions[BigExplosionCount];
extern ExplosionSlotRecord Stage3SmallExplosions[SmallExplosionCount];
