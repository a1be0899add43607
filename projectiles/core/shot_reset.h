#pragma once

#include <cstddef>

#include "projectiles/core/records.h"

// What the pool reset writes into one record, by record type. The animated
// types start on a random frame, one draw of the random sequence per record.
// Fields not named here keep their values: no arming reads them.
void ResetShot(FallingShotRecord& r);  // frame 0-9, fire counter 0, parked, vx 0
void ResetShot(AimedShotRecord& r);    // frame 0-9, parked, angle -pi/60, speed 0 (phase kept)
void ResetShot(FanShotRecord& r);      // frame 0-6, fire counter 0, parked, angle -pi/60, speed 0
void ResetShot(RingShotRecord& r);     // the aimed rings': frame 0-9, otherwise as a fan shot
void ResetShot(ChainShotRecord& r);    // parked, drifts 0, angle -pi/60, speed 0, turn timer 0
void ResetShot(RayShotRecord& r);      // at (-500, 500), path timer 0
void ResetShot(SpareShotRecord& r);    // parked, angle -pi/60, speed 0

// AimedFan3V and AimedFan3W keep ring records but reset them as fan shots,
// with an angle of their own.
void ResetFanRingShot(RingShotRecord& r);  // frame 0-6, fire counter 0, parked, angle -0.0162496, speed 0

template <typename Record, std::size_t N>
void ResetShots(Record (&pool)[N]) {
  for (Record& r : pool) ResetShot(r);
}
