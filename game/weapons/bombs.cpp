#include "game/weapons/bombs.h"

#include "engine/ox_draw.h"
#include "engine/state/callable.h"
#include "game/collision/shot_motion.h"
#include "game/collision/target_tests.h"
#include "game/weapons/weapon_state.h"
#include "layouts/layout.h"
#include "projectiles/core/shot_algorithms.h"
#include "projectiles/shared/asset_handles.h"
#include "projectiles/shared/ship_state.h"

namespace {

constexpr int FiredBombCount = 40;
constexpr int BombSpeed = -30;
constexpr int BombMargin = 80;

void Park(BombRecord& bomb) {
  bomb.Active = 0;
  bomb.x = RayParkX;
  bomb.y = RayParkY;
}

// One step along an axis: the float sine or cosine of the Angle times the
// Speed, in float, truncated toward zero. Every third bomb's exact step is a
// whole number, so this order decides its path.
int BombStep(float trig, int speed) { return ScreenPixel(trig * static_cast<float>(speed)); }

bool OutOfBounds(const BombRecord& bomb) {
  return bomb.x < -BombMargin || bomb.x > layout::W || bomb.y > layout::H || bomb.y < -BombMargin;
}

}  // namespace

// Formed in float, term by term: (i - 5) x 10 degrees + pi/2 - 20 degrees + pi.
float BombAngle(int i) {
  float angle = static_cast<float>(i - 5) * 0.17453292519943295f;
  angle = angle + HalfPi;
  angle = angle - 0.3490658f;
  angle = angle + Pi;
  return angle;
}

void FireBomb(int i) {
  BombRecord& bomb = PlayerBombPool[i];
  if (bomb.Active != 0) return;
  bomb.x = ScreenPixel(PlayerX) - 10;
  bomb.y = ScreenPixel(PlayerY) - 10;
  bomb.Speed = BombSpeed;
  bomb.Active = 1;
  bomb.Angle = BombAngle(i);
}

void UpdatePlayerBombs() {
  for (BombRecord& bomb : PlayerBombPool) {
    if (bomb.Active != 1) continue;
    bomb.y += BombStep(SinF(bomb.Angle), bomb.Speed);
    bomb.x += BombStep(CosF(bomb.Angle), bomb.Speed);
    if (OutOfBounds(bomb)) {
      Park(bomb);
      continue;
    }
    HitSmallEnemies(bomb.x, bomb.y);
    HitMidEnemies(bomb.x, bomb.y, BombMidEnemyBox);
    if (HitBosses(bomb.x, bomb.y, BossWeapon::Heavy)) {
      bomb.Active = 0;
      bomb.x = RetiredShotPosition;
      bomb.y = RetiredShotPosition;
    }
  }
}

void DrawPlayerBombs() {
  for (int i = 0; i < FiredBombCount; ++i) {
    oxDraw::BltUnlessClippedAway(PlayerBombPool[i].x, PlayerBombPool[i].y, ImgFbom1, 0, 0, 80, 80);
  }
}

REGISTER_CALLABLES(Bombs, CALLABLE(UpdatePlayerBombs), CALLABLE(DrawPlayerBombs))
