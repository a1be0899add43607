#include "engine/random.h"
#include "game/enemies/enemy_state.h"
#include "game/enemies/small_enemies.h"
#include "projectiles/core/shot_algorithms.h"
#include "projectiles/enemy_shots/enemy_shot_state.h"

namespace {

constexpr int LineLength = 5;
// Record 0 of a line is the slowest, so the line goes idle when it leaves.
constexpr float LineSpeeds[LineLength] = {260.0f, 280.0f, 300.0f, 320.0f, 340.0f};
// The ship's top-left plus this is where the small enemies aim.
constexpr float AimOffset = 15.0f;

}  // namespace

void FireSmallEnemyAimedShot(int slot) {
  if (!IsSmallEnemySlot(slot)) return;
  AimedShotRecord& shot = SmallEnemyAimedShotPool[slot];
  if (shot.Active != 0) return;
  const SmallEnemyRecord& e = SmallEnemyPool[slot];
  shot.Active = 1;
  shot.x = e.x + 25.0f;
  shot.y = e.y + 50.0f;
  shot.Speed = static_cast<float>(NextRandom() % 50 + 130);
  shot.Angle = HeadingTowardsShip(shot.x, shot.y, AimOffset, 0.0f);
}

// Only idle records of the line are armed, but every record of the group gets
// its speed again, flying or not; the values never change, so neither does a
// flying record.
void FireSmallEnemyLineShot(int slot) {
  if (!IsSmallEnemySlot(slot)) return;
  const SmallEnemyRecord& e = SmallEnemyPool[slot];
  AimedShotRecord* line = &SmallEnemyLineShotPool[slot * LineLength];
  for (int j = 0; j < LineLength; ++j) {
    AimedShotRecord& shot = line[j];
    if (shot.Active == 0) {
      shot.Active = 1;
      shot.x = e.x + 25.0f;
      shot.y = e.y + 25.0f;
      shot.Angle = HeadingTowardsShip(shot.x, shot.y, AimOffset, 0.0f);
    }
    shot.Speed = LineSpeeds[j];
  }
}
