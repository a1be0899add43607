/*
 * Tests one weapon's whole-pixel position against the small enemies, the mid enemies and the boss
 * table. Each test marks its target and pays through AddScore. InBox truncates the target's corner
 * and adds the box offsets in 64 bits. HitBosses walks BossTargets in order, choosing the box
 * width, the points and the damage by weapon.
 */
#include "game/collision/target_tests.h"

#include <cstdint>

#include "engine/ox_system.h"
#include "game/collision/hit_markers.h"
#include "game/collision/score.h"
#include "game/effects/sparks.h"
#include "game/enemies/enemy_state.h"
#include "projectiles/core/shot_algorithms.h"
#include "projectiles/shared/boss_state.h"

namespace {

// In every row, rightPath is 40 more than right, so the Path box is wider on the right. The top
// offset of 10 and bottom offset of 200 are fixed in HitBosses.
struct BossTarget {
  BossRecord* boss;
  void (*mark)();
  void (*emitSparks)();
  int left;
  int right;      // Heavy and Light
  int rightPath;  // Path
  int points;     // Heavy
  int pointsLight;  // Light and Path
};

// In the order of the tests. The spares never leave their park position, so
// no flying shot reaches their boxes.
const BossTarget BossTargets[] = {
    {&Boss1, MarkBoss1Hit, EmitBoss1Sparks, 80, 300, 340, 100, 50},
    {&SpareBoss1, MarkSpareBoss1Hit, EmitSpareBoss1Sparks, 80, 320, 360, 100, 50},
    {&Boss3, MarkBoss3Hit, EmitBoss3Sparks, 80, 300, 340, 100, 50},
    {&SpareBoss2, MarkSpareBoss2Hit, EmitSpareBoss2Sparks, 50, 270, 310, 100, 50},
    {&Boss2, MarkBoss2Hit, EmitBoss2Sparks, 50, 390, 430, 250, 60},
};

// Wide, so that a target held at the truncation limit cannot overflow.
bool Within(int value, std::int64_t low, std::int64_t high) { return low <= value && value <= high; }

// With SmallEnemyBox and an enemy at (100, 50), the x window is 60..150 and the y window is
// -10..100. A shot at (60, 0) hits; a shot at (59, 0) misses.
bool InBox(int x, int y, float targetX, float targetY, const TargetBox& box) {
  const std::int64_t tx = ScreenPixel(targetX);
  const std::int64_t ty = ScreenPixel(targetY);
  return Within(x, tx + box.left, tx + box.right) && Within(y, ty + box.top, ty + box.bottom);
}

}  // namespace

void HitSmallEnemies(int x, int y) {
  for (int slot = 0; slot < SmallEnemyCount; ++slot) {
    const SmallEnemyRecord& enemy = SmallEnemyPool[slot];
    // An enemy above y 10 cannot be hit.
    if (enemy.y >= 10.0f && InBox(x, y, enemy.x, enemy.y, SmallEnemyBox)) {
      MarkSmallEnemyHit(slot);
      AddScore(100);
    }
  }
}

void HitMidEnemies(int x, int y, const TargetBox& box) {
  for (int slot = 0; slot < MidEnemyCount; ++slot) {
    MidEnemyRecord& enemy = MidEnemyPool[slot];
    if (enemy.y >= 10.0f && InBox(x, y, enemy.x, enemy.y, box)) {
      AddScore(100);
      // At a FrameDelta of 1/60, a frame of overlap costs about 1.67 hit points. Once the hit
      // points reach 0 or below, every further overlapping frame marks the enemy again.
      enemy.HitPoints -= 100.0f * FrameDelta;
      if (enemy.HitPoints <= 0.0f) MarkMidEnemyDestroyed(slot);
    }
  }
}

bool HitBosses(int x, int y, BossWeapon weapon) {
  bool retire = false;
  for (const BossTarget& target : BossTargets) {
    BossRecord& boss = *target.boss;
    // Written with a negation, the test also skips a NaN y, because comparisons with NaN are
    // false.
    if (!(boss.y >= 0.0f)) continue;
    const int right = weapon == BossWeapon::Path ? target.rightPath : target.right;
    if (!InBox(x, y, boss.x, boss.y, TargetBox{target.left, right, 10, 200})) continue;
    switch (weapon) {
      case BossWeapon::Heavy:
      case BossWeapon::Light:
        target.mark();
        AddScore(weapon == BossWeapon::Heavy ? target.points : target.pointsLight);
        // A Heavy or Light hit costs 100 hit points a second; a Path hit costs 3.
        boss.HitPoints -= 100.0f * FrameDelta;
        retire = true;
        break;
      case BossWeapon::Path:
        // Sparks are emitted before the mark is set.
        target.emitSparks();
        target.mark();
        AddScore(target.pointsLight);
        boss.HitPoints -= 3.0f * FrameDelta;
        break;
    }
  }
  // The weapon is retired when any boss was hit; each overlapping boss still pays.
  return retire;
}
