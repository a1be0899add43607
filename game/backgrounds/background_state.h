#pragma once

#include <cstdint>

#include "engine/state/record.h"

// One 360 x 480 tile of a layer.
#define BACKGROUND_STRIP_RECORD_FIELDS(FIELD) \
  FIELD(float, x)                             \
  FIELD(float, y)
STATE_RECORD(BackgroundStripRecord, BACKGROUND_STRIP_RECORD_FIELDS)

#define STAR_RECORD_FIELDS(FIELD)        \
  FIELD(std::int32_t, Colour) /* 0..6 */ \
  FIELD(float, x)                        \
  FIELD(float, y)                        \
  FIELD(float, vx)                       \
  FIELD(float, vy)
STATE_RECORD(StarRecord, STAR_RECORD_FIELDS)

// A layer is one column of tiles, strip i starting 480 i pixels above the
// first; it is long enough that no stage ever reaches its end.
inline constexpr int BackgroundStripCount = 5000;
inline constexpr int StarCount = 100;

#define STATE_LIST "game/backgrounds/background_state.inc"
#include "engine/state/declare_list.h"
