#pragma once

#include <cstdint>

#include "engine/state/record.h"

#define BOSS_RECORD_FIELDS(FIELD)                                           \
  FIELD(float, x) /* top-left of the boss picture */                        \
  FIELD(float, y)                                                           \
  FIELD(float, SpareA) /* only the reset writes them */                     \
  FIELD(float, SpareB)                                                      \
  FIELD(float, PathClock) /* +10 per second */                              \
  FIELD(float, HitPoints)                                                   \
  FIELD(float, ClearTimer) /* +10 per second once the hit points are gone */ \
  FIELD(std::int32_t, Dead) /* nothing sets it */                           \
  FIELD(std::int32_t, HitShown) /* nothing reads it */                      \
  FIELD(std::int32_t, HitFlag) /* raised by the hit markers */
STATE_RECORD(BossRecord, BOSS_RECORD_FIELDS)

#define BANNER_RECORD_FIELDS(FIELD) \
  FIELD(float, x)                   \
  FIELD(float, y)                   \
  FIELD(float, Speed)
STATE_RECORD(BannerRecord, BANNER_RECORD_FIELDS)

#define EXPLOSION_SLOT_RECORD_FIELDS(FIELD) \
  FIELD(std::int32_t, Frame)                \
  FIELD(float, x)                           \
  FIELD(float, y)
STATE_RECORD(ExplosionSlotRecord, EXPLOSION_SLOT_RECORD_FIELDS)

// Stage1BigExplosions also serves every boss drawer's hit-point bursts.
inline constexpr int BigExplosionCount = 8;
inline constexpr int SmallExplosionCount = 6;
