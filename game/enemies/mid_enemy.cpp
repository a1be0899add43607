#include "engine/ox_system.h"
#include "engine/random.h"
#include "game/enemies/enemy_sprites.h"
#include "game/enemies/enemy_state.h"
#include "game/enemies/mid_enemies.h"
#include "layouts/layout.h"
#include "projectiles/core/shot_algorithms.h"
#include "projectiles/shared/asset_handles.h"

namespace {

constexpr float OneDegree = 0.017453292f;
constexpr float EntrySpeed = 120.0f;

// Kind 1 in stage 2, 2 in stage 3; kind 3 is drawn by no stage.
const EnemyBody MidEnemyBodies[] = {
    {&ImgZfire2, 2, {12, 48}, {-42, -42}, &ImgSzak4, 80, 80, 0, 0},
    {&ImgZfire2, 2, {12, 48}, {-42, -42}, &ImgSzak5, 80, 80, 0, 0},
    {&ImgZfire2, 2, {12, 48}, {-42, -42}, &ImgSzak6, 80, 80, 0, 0},
};

}  // namespace

bool IsMidEnemySlot(int slot) { return slot >= 0 && slot < MidEnemyCount; }

// HitPoints are not restored: a slot is spawned once per stage, and only the
// reset between stages gives it back its 2000.
void SpawnMidEnemy(int slot, int w, int h, int type) {
  if (!IsMidEnemySlot(slot) || (type != 1 && type != 2)) return;
  MidEnemyRecord& e = MidEnemyPool[slot];
  if (e.Active != 0) return;
  e.x = static_cast<float>(type == 1 ? layout::X0 + 40 : layout::X0 + 320 - w);
  e.y = static_cast<float>(-h);
  e.Variant = NextRandom() % 4;
  e.Angle = HalfPi;
  e.Clock = 0.0f;
  e.EngineFrame = 0;
  e.ExplosionFrame = 0;
  e.Destroyed = 0;
  e.Active = 1;
  e.vx = EntrySpeed;
  e.vy = EntrySpeed;
}

// Three seconds straight down, then a circle of one degree per frame,
// started again from clock 31 so that it never ends. Nothing parks a mid
// enemy that leaves the screen.
void MoveMidEnemy(int slot, int type, int, int) {
  if (!IsMidEnemySlot(slot) || (type != 1 && type != 2)) return;
  MidEnemyRecord& e = MidEnemyPool[slot];
  if (e.Active == 0) return;
  const float dt = FrameDelta;
  e.Clock = e.Clock + 10.0f * dt;
  const float c = e.Clock;
  if (0.0f <= c && c <= 30.0f) e.y = e.y + e.vy * dt;
  if (30.0f <= c && c <= 200.0f) {
    e.x = e.x + CosF(e.Angle) * e.vx * dt;
    e.y = e.y + SinF(e.Angle) * e.vy * dt;
    e.Angle = type == 1 ? e.Angle - OneDegree : e.Angle + OneDegree;
  }
  if (c >= 181.0f) e.Clock = 31.0f;
}

// The explosion parks the record but leaves it Active, so the open spawn
// window cannot bring the slot back; a mid enemy drops no coin.
void DrawMidEnemy(int slot, int kind) {
  if (!IsMidEnemySlot(slot)) return;
  MidEnemyRecord& e = MidEnemyPool[slot];
  if (e.Destroyed == 0) {
    if (kind >= 1 && kind <= 3) DrawEnemyBody(MidEnemyBodies[kind - 1], e.x, e.y, e.EngineFrame);
    return;
  }
  if (ExplosionStyle == 1) DrawExplosionCluster(e.Variant, e.x, e.y, e.ExplosionFrame);
  EndOfExplosion(e);
}
