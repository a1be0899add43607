/*
 * Runs the single power capsule. A spawn drops it from above the screen at a random column and
 * speed. The mover lets it fall and passes it to ParkIfBelowScreen. The update either draws it or
 * applies a pickup.
 */
#include "game/enemies/power_capsule.h"

#include "engine/ox_system.h"
#include "engine/random.h"
#include "engine/state/callable.h"
#include "game/enemies/enemy_state.h"
#include "game/weapons/weapon_state.h"
#include "layouts/layout.h"
#include "projectiles/core/shot_algorithms.h"
#include "projectiles/shared/asset_handles.h"

namespace {

constexpr int CapsuleSize = 60;

}  // namespace

void SpawnPowerCapsule() {
  // Only one capsule at a time, so a spawn while one is falling does nothing.
  if (PowerCapsule.Active != 0) return;
  // x runs from X0 - 10 to X0 + 309, and vy from 100 to 229 px/s.
  PowerCapsule.x = static_cast<float>(NextRandom() % 320 + layout::X0 - 10);
  PowerCapsule.y = -60.0f;
  PowerCapsule.vy = static_cast<float>(NextRandom() % 130 + 100);
  PowerCapsule.Active = 1;
  PowerCapsule.Collected = 0;
}

void MovePowerCapsule() {
  if (PowerCapsule.Active != 0) PowerCapsule.y = PowerCapsule.y + PowerCapsule.vy * FrameDelta;
  ParkIfBelowScreen(PowerCapsule);
}

// A pickup takes effect one frame late, here, and powers the weapons again
// even when they are already powered.
void UpdatePowerCapsule() {
  if (PowerCapsule.Collected == 0) {
    DrawShot(PowerCapsule.x, PowerCapsule.y, 0, 0, ImgSpower1, 0, 0, CapsuleSize, CapsuleSize);
    return;
  }
  SpecialWeaponOn = 1;
  ShotLevelUp = 1;
  Park(PowerCapsule);
  PowerCapsule.Collected = 0;
}

REGISTER_CALLABLES(PowerCapsule, CALLABLE(SpawnPowerCapsule), CALLABLE(MovePowerCapsule),
                   CALLABLE(UpdatePowerCapsule))
