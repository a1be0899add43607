#pragma once

#include <cstdint>

#include "engine/state/record.h"
#include "projectiles/core/angles.h"

// The seven records of the enemy projectiles, shared with the enemy-shot pools
// and the player's path shots. Every field is 32 bits and the fields keep the
// game's record order, so a pool is a plain array that can be dumped and
// compared whole.

// Where an idle record waits: far below the screen, so drawing it blits
// nothing.
inline constexpr float ParkX = -500.0f;
inline constexpr float ParkY = 2550.0f;
// Ray records (and the player's integer records) park at whole pixels.
inline constexpr int RayParkX = -500;
inline constexpr int RayParkY = 500;
// Heading a parked record is given: -3 degrees, rounded to single precision.
inline constexpr float ParkAngle = -PiOver(60);

// Idle at (x, y).
template <typename Record, typename Position>
void ParkAt(Record& r, Position x, Position y) {
  r.Active = 0;
  r.x = x;
  r.y = y;
}

template <typename Record>
void Park(Record& r) {
  ParkAt(r, ParkX, ParkY);
}

// Timed spreads, timed drops and drop groups: falling shots.
#define FALLING_SHOT_RECORD_FIELDS(FIELD)                                     \
  FIELD(std::int32_t, Frame) /* animation cell */                             \
  FIELD(std::int32_t, FireCounter) /* per-record counter of the spawners */   \
  FIELD(float, x)                                                             \
  FIELD(float, y)                                                             \
  FIELD(float, vx) /* horizontal speed, px/s; 0 unless a mover stores one */  \
  FIELD(std::int32_t, Active)
STATE_RECORD(FallingShotRecord, FALLING_SHOT_RECORD_FIELDS)

// Aimed lines and the small enemies' aimed and line shots.
#define AIMED_SHOT_RECORD_FIELDS(FIELD)                                  \
  FIELD(std::int32_t, Frame) /* animation cell */                        \
  FIELD(float, x)                                                        \
  FIELD(float, y)                                                        \
  FIELD(float, Angle) /* heading, radians */                             \
  FIELD(float, Speed) /* px/s */                                         \
  FIELD(float, Phase) /* sideways-push clock of two aimed-line kinds */  \
  FIELD(std::int32_t, Active)
STATE_RECORD(AimedShotRecord, AIMED_SHOT_RECORD_FIELDS)

// Aimed fans, rotating streams and the mid enemies' fan shots.
#define FAN_SHOT_RECORD_FIELDS(FIELD)                                        \
  FIELD(std::int32_t, Frame)                                                 \
  FIELD(std::int32_t, FireCounter) /* per-record counter of the spawners */  \
  FIELD(float, x)                                                            \
  FIELD(float, y)                                                            \
  FIELD(float, Angle)                                                        \
  FIELD(float, Speed)                                                        \
  FIELD(std::int32_t, Active)
STATE_RECORD(FanShotRecord, FAN_SHOT_RECORD_FIELDS)

// Aimed rings and two aimed-fan kinds: the fan record's fields, as a type of
// its own, so the pool reset can tell them apart.
STATE_RECORD(RingShotRecord, FAN_SHOT_RECORD_FIELDS)

// Curving chains.
#define CHAIN_SHOT_RECORD_FIELDS(FIELD)                                   \
  FIELD(float, x)                                                         \
  FIELD(float, y)                                                         \
  FIELD(float, DriftX) /* px/s taken from or added to x */                \
  FIELD(float, DriftY) /* px/s taken from y */                            \
  FIELD(float, Angle)                                                     \
  FIELD(float, Speed)                                                     \
  FIELD(float, TurnTimer) /* +20 per second; turns while at most 17 */    \
  FIELD(std::int32_t, Active)
STATE_RECORD(ChainShotRecord, CHAIN_SHOT_RECORD_FIELDS)

// Curving streams and the player's path shots: integer positions.
#define RAY_SHOT_RECORD_FIELDS(FIELD)                        \
  FIELD(std::int32_t, x)                                     \
  FIELD(std::int32_t, y)                                     \
  FIELD(float, PathTimer) /* clock of the scripted path */   \
  FIELD(std::int32_t, Active)
STATE_RECORD(RayShotRecord, RAY_SHOT_RECORD_FIELDS)

// SpareShot1A, the one kind of no family.
#define SPARE_SHOT_RECORD_FIELDS(FIELD) \
  FIELD(float, x)                       \
  FIELD(float, y)                       \
  FIELD(float, Angle)                   \
  FIELD(float, Speed)                   \
  FIELD(std::int32_t, Active)
STATE_RECORD(SpareShotRecord, SPARE_SHOT_RECORD_FIELDS)
