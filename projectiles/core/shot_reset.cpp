/*
 * Puts each shot record type back to idle for the pool reset: parked and inactive, heading and
 * speed set, counters and timers at zero, and animated types given a random start cell.
 */
#include "projectiles/core/shot_reset.h"

#include "engine/random.h"

namespace {

// FanShotRecord and RingShotRecord have the same fields.
template <typename FanFields>
void ResetFanFields(FanFields& r, int frames, float angle) {
  // One NextRandom draw per record, so the reset order decides each record's cell.
  r.Frame = NextRandom() % frames;
  r.FireCounter = 0;
  Park(r);
  r.Angle = angle;
  r.Speed = 0.0f;
}

}  // namespace

void ResetFallingShot(FallingShotRecord& r) {
  r.Frame = NextRandom() % 10;
  r.FireCounter = 0;
  Park(r);
  r.vx = 0.0f;
}

void ResetAimedShot(AimedShotRecord& r) {
  r.Frame = NextRandom() % 10;
  Park(r);
  r.Angle = ParkAngle;
  r.Speed = 0.0f;
}

void ResetFanShot(FanShotRecord& r) { ResetFanFields(r, 7, ParkAngle); }

void ResetRingShot(RingShotRecord& r) { ResetFanFields(r, 10, ParkAngle); }

// Like ResetRingShot, but with seven cells and a heading of its own.
void ResetFanRingShot(RingShotRecord& r) { ResetFanFields(r, 7, -0.0162496f); }

void ResetChainShot(ChainShotRecord& r) {
  Park(r);
  r.DriftX = 0.0f;
  r.DriftY = 0.0f;
  r.Angle = ParkAngle;
  r.Speed = 0.0f;
  r.TurnTimer = 0.0f;
}

void ResetRayShot(RayShotRecord& r) {
  ParkAt(r, RayParkX, RayParkY);
  r.PathTimer = 0.0f;
}

void ResetSpareShot(SpareShotRecord& r) {
  Park(r);
  r.Angle = ParkAngle;
  r.Speed = 0.0f;
}
