#pragma once

#include <cstdint>

#include "engine/state/record.h"
#include "projectiles/shared/ship_state.h"

#define DEATH_BURST_RECORD_FIELDS(FIELD)                                          \
  FIELD(std::int32_t, Spare1)                                                     \
  FIELD(float, x) /* top-left of the 60 x 60 cell */                              \
  FIELD(float, y)                                                                 \
  FIELD(float, Spare4)                                                            \
  FIELD(float, Spare5)                                                            \
  FIELD(float, AimDX) /* launch point to the aim point, kept but never read */   \
  FIELD(float, AimDY)                                                             \
  FIELD(float, LaunchX)                                                           \
  FIELD(float, LaunchY)                                                           \
  FIELD(float, Angle)                                                             \
  FIELD(float, Speed) /* px/s */                                                  \
  FIELD(std::int32_t, Launched)                                                   \
  FIELD(std::int32_t, Column)                                                     \
  FIELD(std::int32_t, Row)                                                        \
  FIELD(std::int32_t, Step) /* animation step 0..14 */                            \
  FIELD(std::int32_t, Tick) /* burst updates since the last park */              \
  FIELD(std::int32_t, Life)                                                       \
  FIELD(std::int32_t, Spare18) /* never written */
STATE_RECORD(DeathBurstRecord, DEATH_BURST_RECORD_FIELDS)

inline constexpr int DeathBurstCount = 80;

#define STATE_LIST "game/player/player_state.inc"
#include "engine/state/declare_list.h"

// Parks every piece of the burst: at a reset and when an invincibility ends.
void ParkDeathBurstPool();
