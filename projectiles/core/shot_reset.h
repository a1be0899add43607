#pragma once

#include "projectiles/core/records.h"

// What the pool reset writes into one record; each family names the one its
// kinds use (the aimed fans name it in their table). The animated records start on a random frame,
// one draw of the random sequence per record. Fields not named here keep
// their values: no arming reads them.
void ResetFallingShot(FallingShotRecord& r);  // frame 0-9, fire counter 0, parked, vx 0
void ResetAimedShot(AimedShotRecord& r);      // frame 0-9, parked, angle -pi/60, speed 0 (phase kept)
void ResetFanShot(FanShotRecord& r);          // frame 0-6, fire counter 0, parked, angle -pi/60, speed 0
void ResetRingShot(RingShotRecord& r);        // the aimed rings': frame 0-9, otherwise as a fan shot
void ResetFanRingShot(RingShotRecord& r);     // AimedFan3V and 3W: as a fan shot, but angle -0.0162496
void ResetChainShot(ChainShotRecord& r);      // parked, drifts 0, angle -pi/60, speed 0, turn timer 0
void ResetRayShot(RayShotRecord& r);          // at (-500, 500), path timer 0
void ResetSpareShot(SpareShotRecord& r);      // parked, angle -pi/60, speed 0

