#include "projectiles/families/aimed_rings/aimed_rings.h"

#include "projectiles/core/shot_algorithms.h"
#include "projectiles/shared/asset_handles.h"
#include "projectiles/shared/boss_state.h"

namespace {

constexpr int RingSize = 12;
constexpr int MostRingGroups = 6;

// Every kind's shots are 20-pixel shots of the animated strip.
constexpr int Cell = 20;
constexpr int Frames = 24;

// A kind's row of the table as the family's algorithm reads it: the pool,
// then the family's own columns in the table's order. A kind without a
// spawner has only its pool.
struct AimedRingTraits : kinds::KindPool<RingShotRecord> {
  const BossRecord* boss = nullptr;
  int groups = 0;
  int period = 0;
  int fire[MostRingGroups] = {};
  float c = 0.0f;
  float g = 0.0f;
  float d = 0.0f;
  float aim = 0.0f;
  float speed = 0.0f;
};

// The offset turns with the record's index in the whole pool, not its place
// in the ring: record 12k + j gets j times 30 degrees plus k whole turns, so
// every ring's first shot flies along the aim. The angle is never reduced.
template <const AimedRingTraits& K>
void ArmAimedRing(int index) {
  if (index < 0 || index >= K.count) return;
  RingShotRecord& r = K.pool[index];
  if (r.Active != 0) return;
  r.x = (K.boss->x + K.c) + K.g;
  r.y = K.boss->y + K.d;
  r.Angle = HeadingTowardsShip(r.x, r.y, K.aim, Radians(index * 30.0));
  r.Speed = K.speed;
  r.Active = 1;
}

template <const AimedRingTraits& K>
void SpawnAimedRing() {
  static_assert(K.count == K.groups * RingSize && K.groups <= MostRingGroups, "groups of 12");
  AdvanceFireCounters(K.pool, K.count, K.period);
  for (int k = 0; k < K.groups; ++k) {
    for (int i = k * RingSize; i < (k + 1) * RingSize; ++i) {
      if (K.pool[i].FireCounter == K.fire[k]) ArmAimedRing<K>(i);
    }
  }
}

// The kinds that nothing arms still move and draw their parked pools.
template <const AimedRingTraits& K>
void MoveAimedRing() {
  FlyActiveRecords(K.pool, K.count, Shot20);
}

template <const AimedRingTraits& K>
void DrawAimedRing() {
  for (int i = 0; i < K.count; ++i) DrawAnimated(K.pool[i], 0, 0, ImgVal20241, Cell, Cell, Frames);
}

}  // namespace

#define AIMED_RING KIND
#define KIND_TABLE "projectiles/families/aimed_rings/aimed_ring_kinds.inc"
#define KIND_FAMILY AimedRings
#define KIND_TEMPLATES AimedRing
#define KIND_TRAITS(record) AimedRingTraits
#define KIND_ARM_PARAMETERS (int index)
#define KIND_ARM_ARGUMENTS (index)
#define KIND_RESET(kind) ResetRingShot
#define KIND_POOL_RESET ResetAimedRingPools
#include "projectiles/core/define_kinds.h"
#undef AIMED_RING
