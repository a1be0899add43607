#include "projectiles/families/aimed_fans/aimed_fans.h"

#include "projectiles/core/kind_columns.h"
#include "projectiles/core/shot_algorithms.h"
#include "projectiles/shared/asset_handles.h"
#include "projectiles/shared/boss_state.h"

namespace {

constexpr int FanGroups = 5;

// A kind's row of the table as the family's algorithm reads it: the pool,
// then the family's own columns in the table's order.
template <typename Record>
struct AimedFanTraits : kinds::KindPool<Record> {
  const BossRecord* boss;
  int n;
  int period;
  int fire[FanGroups];
  float c;
  float g;
  float d;
  float aim;
  float speed;
  const int* sprite;
  int cell;
  int frames;  // 0: a still shot
  ShotSize size;
  void (*reset)(Record&);
};

// Record index of group k's first shot and the shot's place in its fan
// decide the heading: 12 degrees apart, centred on the aim.
template <const auto& K>
void ArmAimedFan(int index, int groupFirst) {
  if (index < 0 || index >= K.count) return;
  auto& r = K.pool[index];
  if (r.Active != 0) return;
  r.x = (K.boss->x + K.c) + K.g;
  r.y = K.boss->y + K.d;
  const double place = static_cast<double>(index) - static_cast<double>(groupFirst);
  r.Angle = HeadingTowardsShip(r.x, r.y, K.aim, Radians(place * 12.0 - (K.n - 1) * 6.0));
  r.Speed = K.speed;
  r.Active = 1;
}

// The counters of a pool always move together, so a group fires as a whole
// on the call whose count equals its fire value. A counter never reaches
// the period: it goes from P - 1 to 0.
template <const auto& K>
void SpawnAimedFan() {
  static_assert(K.count == FanGroups * K.n, "five groups of n");
  AdvanceFireCounters(K.pool, K.count, K.period);
  for (int k = 0; k < FanGroups; ++k) {
    const int first = k * K.n;
    for (int i = first; i < first + K.n; ++i) {
      if (K.pool[i].FireCounter == K.fire[k]) ArmAimedFan<K>(i, first);
    }
  }
}

// Idle records are not touched; a shot keeps its heading and speed until it
// leaves the screen box.
template <const auto& K>
void MoveAimedFan() {
  FlyActiveRecords(K.pool, K.count, K.size);
}

template <const auto& K>
void DrawAimedFan() {
  DrawSquareCells<K>();
}

}  // namespace

#define AIMED_FAN KIND
#define KIND_TABLE "projectiles/families/aimed_fans/aimed_fan_kinds.inc"
#define KIND_FAMILY AimedFans
#define KIND_TEMPLATES AimedFan
#define KIND_TRAITS(record) AimedFanTraits<record>
#define KIND_ARM_PARAMETERS (int index, int groupFirst)
#define KIND_ARM_ARGUMENTS (index, groupFirst)
#define KIND_RESET(kind) kind.reset
#define KIND_POOL_RESET ResetAimedFanPools
#include "projectiles/core/define_kinds.h"
#undef AIMED_FAN
