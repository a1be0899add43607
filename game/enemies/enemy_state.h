/*
 * Describes the enemy records as field lists that STATE_RECORD turns into types: small enemies,
 * mid enemies, the mid enemies' smoke puffs and the power capsule, along with the pool sizes. The
 * state variables themselves are declared from enemy_state.inc through declare_list.h, and
 * enemy_state.cpp defines them from the same list. Small and mid records carry the same explosion,
 * motion and flag field names, so one explosion template serves both.
 */
#pragma once

#include <cstdint>

#include "engine/state/record.h"
#include "projectiles/enemy_shots/enemy_shot_state.h"
#include "projectiles/shared/coin_state.h"

/* ExplosionFrame counts 0..9 within a cycle and ExplosionCycle counts finished cycles. While
   Destroyed is set, the record explodes until two cycles are over, and then it is parked. */
#define SMALL_ENEMY_RECORD_FIELDS(FIELD)                                    \
  FIELD(std::int32_t, ExplosionCycle) /* completed explosion cycles, 0 or 1 */ \
  FIELD(std::int32_t, ExplosionFrame) /* 0..9 */                            \
  FIELD(std::int32_t, EngineFrame) /* 0..19 */                              \
  FIELD(std::int32_t, Variant) /* 0..3, picks the explosion cluster */      \
  FIELD(float, x) /* top-left of the 80 x 80 reference box */               \
  FIELD(float, y)                                                           \
  FIELD(float, vx)                                                          \
  FIELD(float, vy)                                                          \
  FIELD(float, Timer) /* pattern timer */                                   \
  FIELD(float, Angle) /* circling patterns only */                          \
  FIELD(float, Speed) /* circling patterns only; no reset writes it */      \
  FIELD(std::int32_t, Dead) /* nothing sets it */                           \
  FIELD(std::int32_t, Active)                                               \
  FIELD(std::int32_t, Destroyed) /* while set, the record explodes */
/* One record per small-enemy slot; IsSmallEnemySlot accepts 0..20. */
STATE_RECORD(SmallEnemyRecord, SMALL_ENEMY_RECORD_FIELDS)

#define MID_ENEMY_RECORD_FIELDS(FIELD)                                        \
  FIELD(std::int32_t, ExplosionCycle)                                         \
  FIELD(std::int32_t, ExplosionFrame)                                         \
  FIELD(std::int32_t, EngineFrame)                                            \
  FIELD(std::int32_t, Variant)                                                \
  FIELD(float, x) /* top-left of the 80 x 80 body */                          \
  FIELD(float, y)                                                             \
  FIELD(float, vx)                                                            \
  FIELD(float, vy)                                                            \
  FIELD(float, Angle)                                                         \
  FIELD(float, Clock) /* +10 per second */                                    \
  FIELD(float, HitPoints) /* a spawn does not restore them */                 \
  FIELD(std::int32_t, Dead) /* nothing sets it */                             \
  FIELD(std::int32_t, Active) /* stays 1 after the explosion, until a reset */ \
  FIELD(std::int32_t, Destroyed)
STATE_RECORD(MidEnemyRecord, MID_ENEMY_RECORD_FIELDS)

#define SMOKE_RECORD_FIELDS(FIELD)    \
  FIELD(std::int32_t, Frame) /* 0..6 */ \
  FIELD(float, x)                     \
  FIELD(float, y)                     \
  FIELD(float, vx)                    \
  FIELD(float, vy)                    \
  FIELD(std::int32_t, Active)
STATE_RECORD(SmokeRecord, SMOKE_RECORD_FIELDS)

#define POWER_CAPSULE_RECORD_FIELDS(FIELD) \
  FIELD(float, x)                          \
  FIELD(float, y)                          \
  FIELD(float, vy)                         \
  FIELD(std::int32_t, Active)              \
  FIELD(std::int32_t, Collected)
STATE_RECORD(PowerCapsuleRecord, POWER_CAPSULE_RECORD_FIELDS)

inline constexpr int SmallEnemyCount = 21;
/* One coin per small-enemy slot, indexed by the same slot number. */
inline constexpr int EnemyCoinCount = 21;
inline constexpr int MidEnemyCount = 4;
/* Each mid enemy owns eight consecutive smoke records, so slot s uses s*8 to s*8+7, and slot 3
   takes 24..31 of the 32. */
inline constexpr int SmokePerMidEnemy = 8;
inline constexpr int MidEnemySmokeCount = MidEnemyCount * SmokePerMidEnemy;

/* Declares the listed enemy state; enemy_state.cpp includes the same list through define_list.h. */
#define STATE_LIST "game/enemies/enemy_state.inc"
#include "engine/state/declare_list.h"
