#include "game/enemies/enemy_state.h"
#include "game/enemies/mid_enemies.h"
#include "projectiles/core/shot_algorithms.h"
#include "projectiles/enemy_shots/enemy_shot_state.h"

namespace {

constexpr int ShotsPerMidEnemy = 15;
constexpr int FanSize = 3;
constexpr int FanCount = ShotsPerMidEnemy / FanSize;
// The counters run 0 .. 259: fan g leaves at 40 (g + 1), then 60 quiet frames.
constexpr int TimerCycle = 260;
constexpr int FanInterval = 40;
constexpr float FanSpeed = 220.0f;
constexpr float FanStep = Radians(12);
constexpr float AimOffset = 10.0f;

FanShotRecord* ShotsOf(int slot) { return &MidEnemyShotPool[slot * ShotsPerMidEnemy]; }

}  // namespace

// The timers run whenever the stage window is open, before the spawn and
// after the explosion too, so fans then leave from the parked position.
void RunMidEnemyShotTimers(int slot) {
  if (!IsMidEnemySlot(slot)) return;
  FanShotRecord* shots = ShotsOf(slot);
  for (int k = 0; k < ShotsPerMidEnemy; ++k) {
    shots[k].FireCounter += 1;
    if (shots[k].FireCounter == TimerCycle) shots[k].FireCounter = 0;
  }
  for (int g = 0; g < FanCount; ++g) {
    const int first = g * FanSize;
    for (int k = first; k < first + FanSize; ++k) {
      if (shots[k].FireCounter == FanInterval * (g + 1)) FireMidEnemyFanShot(slot, k, first);
    }
  }
}

// Record k of the slot flies (k - first) * 12 degrees - 12 degrees off the aim,
// added to the finished heading (not turned inside it as a fan kind's offset).
void FireMidEnemyFanShot(int slot, int k, int first) {
  if (!IsMidEnemySlot(slot) || k < 0 || k >= ShotsPerMidEnemy) return;
  FanShotRecord& shot = ShotsOf(slot)[k];
  if (shot.Active != 0) return;
  const MidEnemyRecord& e = MidEnemyPool[slot];
  shot.Active = 1;
  shot.x = e.x + 20.0f;
  shot.y = e.y + 20.0f;
  shot.Speed = FanSpeed;
  const float aim = HeadingTowardsShip(shot.x, shot.y, AimOffset, 0.0f);
  shot.Angle = aim + static_cast<float>(k - first) * FanStep - FanStep;
}
