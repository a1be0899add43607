#include "projectiles/core/shot_reset.h"

#include "engine/random.h"

namespace {

constexpr float FanRingParkAngle = -0.0162496f;

template <typename Record>
void ParkIdle(Record& r) {
  r.x = ParkX;
  r.y = ParkY;
  r.Active = 0;
}

}  // namespace

void ResetShot(FallingShotRecord& r) {
  r.Frame = NextRandom() % 10;
  r.FireCounter = 0;
  ParkIdle(r);
  r.vx = 0.0f;
}

void ResetShot(AimedShotRecord& r) {
  r.Frame = NextRandom() % 10;
  ParkIdle(r);
  r.Angle = ParkAngle;
  r.Speed = 0.0f;
}

void ResetShot(FanShotRecord& r) {
  r.Frame = NextRandom() % 7;
  r.FireCounter = 0;
  ParkIdle(r);
  r.Angle = ParkAngle;
  r.Speed = 0.0f;
}

void ResetShot(RingShotRecord& r) {
  r.Frame = NextRandom() % 10;
  r.FireCounter = 0;
  ParkIdle(r);
  r.Angle = ParkAngle;
  r.Speed = 0.0f;
}

void ResetFanRingShot(RingShotRecord& r) {
  r.Frame = NextRandom() % 7;
  r.FireCounter = 0;
  ParkIdle(r);
  r.Angle = FanRingParkAngle;
  r.Speed = 0.0f;
}

void ResetShot(ChainShotRecord& r) {
  ParkIdle(r);
  r.DriftX = 0.0f;
  r.DriftY = 0.0f;
  r.Angle = ParkAngle;
  r.Speed = 0.0f;
  r.TurnTimer = 0.0f;
}

void ResetShot(RayShotRecord& r) {
  r.x = RayParkX;
  r.y = RayParkY;
  r.PathTimer = 0.0f;
  r.Active = 0;
}

void ResetShot(SpareShotRecord& r) {
  ParkIdle(r);
  r.Angle = ParkAngle;
  r.Speed = 0.0f;
}
