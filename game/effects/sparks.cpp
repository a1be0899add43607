#include "game/effects/sparks.h"

#include "engine/random.h"
#include "engine/state/callable.h"
#include "game/effects/effect_state.h"
#include "game/weapons/weapon_state.h"
#include "projectiles/core/shot_algorithms.h"
#include "projectiles/shared/asset_handles.h"
#include "projectiles/shared/boss_state.h"

// Every mover draws one random number for an idle record and five for an
// active one, so the debris pools, though always parked, decide which numbers
// the rest of the frame gets. The loops stay plain: these are the largest
// fixed costs of a stage frame.

namespace {

constexpr int SparkGroups = SparkCount / FragmentGroupSize;
constexpr int SparksUsedPerGroup = 3;
constexpr int DebrisGroups = DebrisCount / FragmentGroupSize;

void Park(FragmentRecord& fragment) {
  fragment.x = FragmentParkX;
  fragment.y = FragmentParkY;
  fragment.Active = 0;
}

// FloorSpread: the random part of the floor, 40 for sparks and 80 for debris.
template <int FloorSpread>
void MoveFragment(FragmentRecord& fragment, float bossY) {
  if (fragment.Active != 0) {
    fragment.x = fragment.x + static_cast<float>(NextRandom() % 5);
    fragment.x = fragment.x - static_cast<float>(NextRandom() % 5);
    fragment.y = fragment.y + static_cast<float>(NextRandom() % 20);
    fragment.y = fragment.y - static_cast<float>(NextRandom() % 12);
  }
  if (fragment.y >= bossY + 320.0f + static_cast<float>(NextRandom() % FloorSpread)) Park(fragment);
}

constexpr int FragmentSize = 14;

template <int FloorSpread>
void MoveFragments(FragmentRecord* pool, int groups, int usedPerGroup, const BossRecord& boss) {
  const float bossY = boss.y;
  for (int g = 0; g < groups; ++g) {
    FragmentRecord* group = pool + g * FragmentGroupSize;
    for (int k = 0; k < usedPerGroup; ++k) MoveFragment<FloorSpread>(group[k], bossY);
  }
}

void DrawFragments(const FragmentRecord* pool, int groups, int usedPerGroup) {
  const RowsOffClip offClip = RowsOffClipFor(0, 0, FragmentSize);
  for (int g = 0; g < groups; ++g) {
    const FragmentRecord* group = pool + g * FragmentGroupSize;
    for (int k = 0; k < usedPerGroup; ++k) {
      const FragmentRecord& fragment = group[k];
      if (offClip.Hold(fragment.y)) continue;
      DrawShot(fragment.x, fragment.y, 0, 0, ImgHahen2, 0, 0, FragmentSize, FragmentSize);
    }
  }
}

// Group g belongs to path shot g, parked or flying, hit or not.
void EmitSparks(FragmentRecord* pool) {
  for (int g = 0; g < SparkGroups; ++g) {
    const RayShotRecord& shot = PlayerShotPoolA[g];
    FragmentRecord* group = pool + g * FragmentGroupSize;
    for (int k = 0; k < SparksUsedPerGroup; ++k) {
      if (group[k].Active != 0) continue;
      group[k].Active = 1;
      group[k].x = static_cast<float>(shot.x + 23);
      group[k].y = static_cast<float>(shot.y);
    }
  }
}

void MoveSparks(FragmentRecord* pool, const BossRecord& boss) {
  MoveFragments<40>(pool, SparkGroups, SparksUsedPerGroup, boss);
}
void DrawSparks(const FragmentRecord* pool) { DrawFragments(pool, SparkGroups, SparksUsedPerGroup); }
void MoveDebris(FragmentRecord* pool, const BossRecord& boss) {
  MoveFragments<80>(pool, DebrisGroups, FragmentGroupSize, boss);
}
void DrawDebris(const FragmentRecord* pool) { DrawFragments(pool, DebrisGroups, FragmentGroupSize); }

}  // namespace

// Each row of fragment_pools.inc defines its functions and registers them as
// callables.
#define SPARKS(stem, pool, boss)                \
  void Emit##stem() { EmitSparks(pool); }       \
  void Move##stem() { MoveSparks(pool, boss); } \
  void Draw##stem() { DrawSparks(pool); }       \
  REGISTER_CALLABLES(stem, CALLABLE(Emit##stem), CALLABLE(Move##stem), CALLABLE(Draw##stem))
#define SPARKS_EMIT_ONLY(stem, pool)      \
  void Emit##stem() { EmitSparks(pool); } \
  REGISTER_CALLABLES(stem, CALLABLE(Emit##stem))
#define DEBRIS(stem, pool, boss)                \
  void Move##stem() { MoveDebris(pool, boss); } \
  void Draw##stem() { DrawDebris(pool); }       \
  REGISTER_CALLABLES(stem, CALLABLE(Move##stem), CALLABLE(Draw##stem))
#include "game/effects/fragment_pools.inc"
#undef SPARKS
#undef SPARKS_EMIT_ONLY
#undef DEBRIS
