#pragma once

#include <cstdint>

#include "projectiles/projectile_records.h"

// Small and mid enemies, their shots, their coins and the power capsule.

struct SmallEnemyRecord {
  std::int32_t ExplosionCycle;  // completed explosion cycles, 0 or 1
  std::int32_t ExplosionFrame;  // 0..9
  std::int32_t EngineFrame;     // 0..19
  std::int32_t Variant;         // 0..3, picks the explosion cluster
  float x;  // top-left of the 80 x 80 reference box
  float y;
  float vx;
  float vy;
  float Timer;  // pattern timer
  float Angle;  // circling patterns only
  float Speed;  // circling patterns only; no reset writes it
  std::int32_t Dead;  // nothing sets it
  std::int32_t Active;
  std::int32_t Destroyed;  // while set, the record explodes
};
static_assert(sizeof(SmallEnemyRecord) == 14 * 4);

// Slot = the stage script's slot number.
inline constexpr int SmallEnemyCount = 21;
extern SmallEnemyRecord SmallEnemyPool[SmallEnemyCount];

struct CoinRecord {
  float x;
  float y;
  float vy;  // px/s
  std::int32_t Gone;  // nothing sets it
  std::int32_t Falling;
  std::int32_t Collected;
  std::int32_t BurstLoops;
  std::int32_t BurstFrame;
};
static_assert(sizeof(CoinRecord) == 8 * 4);

// Parks a pool of coins off the field, as every reset of them does.
void ParkCoins(CoinRecord* pool, int count);

// One enemy coin per small-enemy slot. Nothing ever places a stage coin;
// only the resets park them.
inline constexpr int EnemyCoinCount = 21;
inline constexpr int StageCoinCount = 30;
extern CoinRecord EnemyCoinPool[EnemyCoinCount];
extern CoinRecord Stage1CoinPool[StageCoinCount];
extern CoinRecord Stage2CoinPool[StageCoinCount];
extern CoinRecord Stage3CoinPool[StageCoinCount];

struct MidEnemyRecord {
  std::int32_t ExplosionCycle;
  std::int32_t ExplosionFrame;
  std::int32_t EngineFrame;
  std::int32_t Variant;
  float x;  // top-left of the 80 x 80 body
  float y;
  float vx;
  float vy;
  float Angle;
  float Clock;      // +10 per second
  float HitPoints;  // a spawn does not restore them
  std::int32_t Dead;  // nothing sets it
  std::int32_t Active;  // stays 1 after the explosion, until the next reset
  std::int32_t Destroyed;
};
static_assert(sizeof(MidEnemyRecord) == 14 * 4);

// Stage 2 uses slots 0 and 1, stage 3 slots 2 and 3.
inline constexpr int MidEnemyCount = 4;
extern MidEnemyRecord MidEnemyPool[MidEnemyCount];

struct SmokeRecord {
  std::int32_t Frame;  // 0..6
  float x;
  float y;
  float vx;
  float vy;
  std::int32_t Active;
};
static_assert(sizeof(SmokeRecord) == 6 * 4);

// Eight smoke puffs per mid-enemy slot.
inline constexpr int SmokePerMidEnemy = 8;
inline constexpr int MidEnemySmokeCount = MidEnemyCount * SmokePerMidEnemy;
extern SmokeRecord MidEnemySmokePool[MidEnemySmokeCount];

struct PowerCapsuleRecord {
  float x;
  float y;
  float vy;
  std::int32_t Active;
  std::int32_t Collected;
};
static_assert(sizeof(PowerCapsuleRecord) == 5 * 4);
extern PowerCapsuleRecord PowerCapsule;

// The enemies' shots, indexed by the firing enemy's slot: one aimed shot per
// small enemy, a line of five per small enemy (group = slot), and five
// three-shot fans per mid enemy (group of 15 = slot).
inline constexpr int SmallEnemyAimedShotCount = 21;
inline constexpr int SmallEnemyLineShotCount = 105;
inline constexpr int MidEnemyShotCount = 60;
extern AimedShotRecord SmallEnemyAimedShotPool[SmallEnemyAimedShotCount];
extern AimedShotRecord SmallEnemyLineShotPool[SmallEnemyLineShotCount];
extern FanShotRecord MidEnemyShotPool[MidEnemyShotCount];

// Which explosion clusters the enemies use; the title sets 1.
extern int ExplosionStyle;
