#pragma once

#include <cstdint>

#include "engine/state/record.h"

#define FRAGMENT_RECORD_FIELDS(FIELD)                      \
  FIELD(float, x) /* top-left of a 14 x 14 fragment */     \
  FIELD(float, y)                                          \
  FIELD(std::int32_t, Active)
STATE_RECORD(FragmentRecord, FRAGMENT_RECORD_FIELDS)

// Where an idle fragment waits.
inline constexpr float FragmentParkX = 1000.0f;
inline constexpr float FragmentParkY = 5000.0f;

// Groups of 30: a spark pool has one group per path shot, a debris pool 78.
inline constexpr int FragmentGroupSize = 30;
inline constexpr int SparkCount = 200 * FragmentGroupSize;
inline constexpr int DebrisCount = 78 * FragmentGroupSize;

#define STATE_LIST "game/effects/effect_state.inc"
#include "engine/state/declare_list.h"
