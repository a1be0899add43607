/*
 * Declares the ending's state. The curver and marker record types are built from field lists by
 * STATE_RECORD, next to the ranking, number-text and curver-pool sizes. The variables listed in
 * ending_state.inc are then declared through declare_list.h.
 */
#pragma once

#include <cstdint>

#include "engine/state/record.h"

/* Five 4-byte fields per curver: position, angle, speed and an active flag. */
#define ENDING_CURVER_RECORD_FIELDS(FIELD) \
  FIELD(float, x)                          \
  FIELD(float, y)                          \
  FIELD(float, Angle)                      \
  FIELD(float, Speed)                      \
  FIELD(std::int32_t, Active)
STATE_RECORD(EndingCurverRecord, ENDING_CURVER_RECORD_FIELDS)

#define CURVER_MARKER_RECORD_FIELDS(FIELD) \
  FIELD(std::int32_t, x)                   \
  FIELD(std::int32_t, y)
STATE_RECORD(CurverMarkerRecord, CURVER_MARKER_RECORD_FIELDS)

inline constexpr int RankingCount = 7;
inline constexpr int NumberTextSize = 32;
inline constexpr int EndingCurverCount = 30;
/* The resets set up only the first 20 records of each 30-record pool. */
inline constexpr int EndingCurversReset = 20;

#define STATE_LIST "game/ending/ending_state.inc"
#include "engine/state/declare_list.h"
