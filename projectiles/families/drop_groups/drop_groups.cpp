#include "projectiles/families/drop_groups/drop_groups.h"

#include "projectiles/core/kind_columns.h"
#include "projectiles/core/shot_algorithms.h"
#include "projectiles/shared/asset_handles.h"
#include "projectiles/shared/boss_state.h"

namespace {

// A curtain is ten groups of three on a cyclic schedule; every other kind's
// pool is one group, filled by its volley where it has one.
enum class Shape { Curtain, Group };
constexpr Shape Curtain = Shape::Curtain;
constexpr Shape Group = Shape::Group;

// A still picture's rectangle, or the 16 cells of 16 x 16 of the animated strip.
constexpr Source Animated = AnimatedStrip(16, 16);

// A kind's row of the table as the family's algorithm reads it: the pool,
// then the family's own columns in the table's order.
struct DropGroupTraits : kinds::KindPool<FallingShotRecord> {
  Shape shape;
  BossRecord* boss;
  float dx;
  Values<float, 3> dy;
  float fall;
  Values<float, 2> spread;
  Values<float, 3> drift;
  HitBox box;
  const int* image;
  Source source;
};

constexpr int CurtainGroups = 10;
constexpr int CurtainMembers = 3;
// The curtain counters run 0 to 799; group g fires at 60 (g + 1).
constexpr int CurtainPeriod = 800;
constexpr int CurtainSpacing = 60;

// The drift column is what the spread makes of a: each outer member moves a
// per step and a group takes one step per record, so n a per second. A row
// whose columns disagree with its shape, or whose drift is not n a, does not
// build.
constexpr bool RowFits(const DropGroupTraits& k) {
  if (k.shape == Shape::Curtain) {
    const bool oneWay = (k.drift.at[0] > 0.0f && k.drift.at[1] > 0.0f && k.drift.at[2] > 0.0f) ||
                        (k.drift.at[0] < 0.0f && k.drift.at[1] < 0.0f && k.drift.at[2] < 0.0f);
    return k.count == CurtainGroups * CurtainMembers && k.dy.size == CurtainMembers &&
           k.spread.size == 0 && k.drift.size == CurtainMembers && oneWay && k.source.style == SourceStyle::Still;
  }
  if (k.count < 2 || k.count > 4 || k.dy.size > 1) return false;
  const int pairs = k.count == 4 ? 2 : 1;
  if (k.spread.size != pairs || k.drift.size != pairs) return false;
  for (int p = 0; p < pairs; ++p) {
    if (k.drift.at[p] != static_cast<float>(k.count) * k.spread.at[p]) return false;
  }
  return true;
}

template <const DropGroupTraits& K>
void ArmDropGroup(int slot, int first);

// The counters of a curtain advance together on every call; all three
// members of a group fire in the same call. Written so that no counter value
// can overflow.
template <const DropGroupTraits& K>
void SpawnCurtain() {
  AdvanceFireCounters(K.pool, K.count, CurtainPeriod);
  for (int g = 0; g < CurtainGroups; ++g) {
    const int first = CurtainMembers * g;
    for (int j = first; j < first + CurtainMembers; ++j) {
      if (K.pool[j].FireCounter == CurtainSpacing * (g + 1)) ArmDropGroup<K>(j, first);
    }
  }
}

// A volley fills every idle record of the pool at one point of the boss as
// it stands now; records in flight are left alone.
template <const DropGroupTraits& K>
void SpawnVolley() {
  const float x = K.boss->x + K.dx;
  const float y = K.boss->y + K.dy.at[0];
  for (int i = 0; i < K.count; ++i) {
    FallingShotRecord& r = K.pool[i];
    if (r.Active != 0) continue;
    r.Active = 1;
    r.x = x;
    r.y = y;
  }
}

template <const DropGroupTraits& K>
void SpawnDropGroup() {
  if constexpr (K.shape == Shape::Curtain) {
    SpawnCurtain<K>();
  } else {
    SpawnVolley<K>();
  }
}

// The curtain's arm: the three rows of the group are written whatever the
// mates' state (a mate in flight jumps back to its row, its x unchanged).
// Indices that would reach outside the pool are refused.
template <const DropGroupTraits& K>
void ArmDropGroup(int slot, int first) {
  static_assert(K.shape == Shape::Curtain);
  if (slot < 0 || slot >= K.count || first < 0 || first > K.count - CurtainMembers) return;
  FallingShotRecord& r = K.pool[slot];
  if (r.Active != 0) return;
  r.Active = 1;
  r.x = K.boss->x + K.dx;
  for (int j = 0; j < CurtainMembers; ++j) K.pool[first + j].y = K.boss->y + K.dy.at[j];
}

// Every record drifts by its member's speed, idle ones too: a rightward
// curtain adds its speed, a leftward one takes the speed away.
template <const DropGroupTraits& K>
void MoveCurtain() {
  ShipTarget ship;
  for (int first = 0; first < K.count; first += CurtainMembers) {
    for (int j = 0; j < CurtainMembers; ++j) {
      FallingShotRecord& r = K.pool[first + j];
      if constexpr (K.drift.at[0] > 0.0f) {
        r.x = r.x + K.drift.at[j] * FrameDelta;
      } else {
        const float speed = -K.drift.at[j];
        r.x = r.x - speed * FrameDelta;
      }
    }
  }
  for (int i = 0; i < K.count; ++i) {
    FallingShotRecord& r = K.pool[i];
    if (r.Active != 0) FallAndHit(r, K.fall, ship, K.box);
  }
}

// The outer members move apart one step, whatever their state. a is the
// row's spread per step: a pair's or a triple's outer members, or a
// quadruple's inner pair (records 0 and 1) and outer pair (2 and 3).
template <const DropGroupTraits& K>
void SpreadStep() {
  FallingShotRecord* p = K.pool;
  if constexpr (K.count == 4) {
    p[0].x = p[0].x - K.spread.at[0] * FrameDelta;
    p[1].x = p[1].x + K.spread.at[0] * FrameDelta;
    p[2].x = p[2].x - K.spread.at[1] * FrameDelta;
    p[3].x = p[3].x + K.spread.at[1] * FrameDelta;
  } else {
    p[0].x = p[0].x - K.spread.at[0] * FrameDelta;
    p[K.count - 1].x = p[K.count - 1].x + K.spread.at[0] * FrameDelta;
  }
}

// The spread step runs once for every record, before that record moves, so
// the outer members move n a per second and record i is tested at the x of
// i + 1 steps.
template <const DropGroupTraits& K>
void MoveGroup() {
  ShipTarget ship;
  for (int i = 0; i < K.count; ++i) {
    SpreadStep<K>();
    FallingShotRecord& r = K.pool[i];
    if (r.Active != 0) FallAndHit(r, K.fall, ship, K.box);
  }
}

template <const DropGroupTraits& K>
void MoveDropGroup() {
  static_assert(RowFits(K), "the row's columns fit its shape");
  if constexpr (K.shape == Shape::Curtain) {
    MoveCurtain<K>();
  } else {
    MoveGroup<K>();
  }
}

template <const DropGroupTraits& K>
void DrawDropGroup() {
  DrawFromSource<K>();
}

}  // namespace

#define DROP_GROUP KIND
#define KIND_TABLE "projectiles/families/drop_groups/drop_group_kinds.inc"
#define KIND_FAMILY DropGroups
#define KIND_TEMPLATES DropGroup
#define KIND_TRAITS(record) DropGroupTraits
#define KIND_ARM_PARAMETERS (int slot, int first)
#define KIND_ARM_ARGUMENTS (slot, first)
#define KIND_RESET(kind) ResetFallingShot
#define KIND_POOL_RESET ResetDropGroupPools
#include "projectiles/core/define_kinds.h"
#undef DROP_GROUP
