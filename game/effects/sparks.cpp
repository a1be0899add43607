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

void EmitBoss1Sparks() { EmitSparks(Boss1SparkPool); }
void EmitBoss2Sparks() { EmitSparks(Boss2SparkPool); }
void EmitBoss3Sparks() { EmitSparks(Boss3SparkPool); }
void EmitSpareBoss1Sparks() { EmitSparks(SpareBoss1SparkPool); }
void EmitSpareBoss2Sparks() { EmitSparks(SpareBoss2SparkPool); }

void MoveBoss1Sparks() { MoveSparks(Boss1SparkPool, Boss1); }
void MoveBoss2Sparks() { MoveSparks(Boss2SparkPool, Boss2); }
void MoveBoss3Sparks() { MoveSparks(Boss3SparkPool, Boss3); }
void DrawBoss1Sparks() { DrawSparks(Boss1SparkPool); }
void DrawBoss2Sparks() { DrawSparks(Boss2SparkPool); }
void DrawBoss3Sparks() { DrawSparks(Boss3SparkPool); }

void MoveStage1DebrisA() { MoveDebris(Stage1DebrisPoolA, Boss1); }
void MoveStage1DebrisB() { MoveDebris(Stage1DebrisPoolB, Boss1); }
void MoveStage2DebrisA() { MoveDebris(Stage2DebrisPoolA, Boss2); }
void MoveStage2DebrisB() { MoveDebris(Stage2DebrisPoolB, Boss2); }
void MoveStage3DebrisA() { MoveDebris(Stage3DebrisPoolA, Boss3); }
void MoveStage3DebrisB() { MoveDebris(Stage3DebrisPoolB, Boss3); }
void DrawStage1DebrisA() { DrawDebris(Stage1DebrisPoolA); }
void DrawStage1DebrisB() { DrawDebris(Stage1DebrisPoolB); }
void DrawStage2DebrisA() { DrawDebris(Stage2DebrisPoolA); }
void DrawStage2DebrisB() { DrawDebris(Stage2DebrisPoolB); }
void DrawStage3DebrisA() { DrawDebris(Stage3DebrisPoolA); }
void DrawStage3DebrisB() { DrawDebris(Stage3DebrisPoolB); }

REGISTER_CALLABLES(Sparks, CALLABLE(EmitBoss1Sparks), CALLABLE(EmitBoss2Sparks), CALLABLE(EmitBoss3Sparks),
                   CALLABLE(EmitSpareBoss1Sparks), CALLABLE(EmitSpareBoss2Sparks), CALLABLE(MoveBoss1Sparks),
                   CALLABLE(MoveBoss2Sparks), CALLABLE(MoveBoss3Sparks), CALLABLE(DrawBoss1Sparks),
                   CALLABLE(DrawBoss2Sparks), CALLABLE(DrawBoss3Sparks))
REGISTER_CALLABLES(Debris, CALLABLE(MoveStage1DebrisA), CALLABLE(MoveStage1DebrisB), CALLABLE(MoveStage2DebrisA),
                   CALLABLE(MoveStage2DebrisB), CALLABLE(MoveStage3DebrisA), CALLABLE(MoveStage3DebrisB),
                   CALLABLE(DrawStage1DebrisA), CALLABLE(DrawStage1DebrisB), CALLABLE(DrawStage2DebrisA),
                   CALLABLE(DrawStage2DebrisB), CALLABLE(DrawStage3DebrisA), CALLABLE(DrawStage3DebrisB))
