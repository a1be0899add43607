#include "engine/ox_system.h"
#include "engine/random.h"
#include "game/enemies/enemy_state.h"
#include "game/enemies/mid_enemies.h"
#include "projectiles/core/shot_algorithms.h"
#include "projectiles/shared/asset_handles.h"

namespace {

constexpr float SmokeFromHitPoints = 1200.0f;
constexpr int PuffSize = 40;
constexpr int PuffFrames = 7;
// A retired puff waits above the screen, unlike the reset's park below it.
constexpr float RetiredPuffY = -2550.0f;

SmokeRecord* SmokeOf(int slot) { return &MidEnemySmokePool[slot * SmokePerMidEnemy]; }

}  // namespace

// Every free puff is refilled on every frame once the enemy is hurt, also
// while it explodes and after, from wherever the record lies.
void EmitMidEnemySmoke(int slot, int w, int h) {
  if (!IsMidEnemySlot(slot)) return;
  const MidEnemyRecord& e = MidEnemyPool[slot];
  // A width of 40 would leave no room to scatter the puffs in.
  if (!(e.HitPoints <= SmokeFromHitPoints) || w - PuffSize == 0) return;
  SmokeRecord* smoke = SmokeOf(slot);
  for (int i = 0; i < SmokePerMidEnemy; ++i) {
    SmokeRecord& puff = smoke[i];
    if (puff.Active != 0) continue;
    puff.x = e.x + static_cast<float>(NextRandom() % (w - PuffSize));
    puff.y = e.y + static_cast<float>((h - PuffSize) / 2);
    puff.vy = static_cast<float>(-(NextRandom() % 100 + 100));
    puff.vx = static_cast<float>(NextRandom() % 100 - 50);
    puff.Frame = 0;
    puff.Active = 1;
  }
}

// One random number per puff per call, drawn first, whatever the puff holds.
void MoveMidEnemySmoke(int slot, int w, int h) {
  if (!IsMidEnemySlot(slot)) return;
  const MidEnemyRecord& e = MidEnemyPool[slot];
  const float dt = FrameDelta;
  SmokeRecord* smoke = SmokeOf(slot);
  for (int i = 0; i < SmokePerMidEnemy; ++i) {
    SmokeRecord& puff = smoke[i];
    if (puff.Active != 0) {
      puff.x = puff.x + puff.vx * dt;
      puff.y = puff.y + puff.vy * dt;
    }
    if (e.y - static_cast<float>(h) - static_cast<float>(NextRandom() % 100) > puff.y ||
        puff.x < e.x - 40.0f || puff.x > e.x + static_cast<float>(w) + 40.0f) {
      puff.Active = 0;
      puff.x = ParkX;
      puff.y = RetiredPuffY;
    }
  }
}

void DrawMidEnemySmoke(int slot) {
  if (!IsMidEnemySlot(slot)) return;
  SmokeRecord* smoke = SmokeOf(slot);
  for (int i = 0; i < SmokePerMidEnemy; ++i) {
    SmokeRecord& puff = smoke[i];
    if (puff.Active == 0) continue;
    DrawAnimated(puff, 0, 0, ImgZbak6b, PuffSize, PuffSize, PuffFrames);
  }
}
