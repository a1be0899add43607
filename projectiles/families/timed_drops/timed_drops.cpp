#include "projectiles/families/timed_drops/timed_drops.h"

#include "projectiles/core/kind_columns.h"
#include "projectiles/core/shot_algorithms.h"
#include "projectiles/shared/asset_handles.h"
#include "projectiles/shared/boss_state.h"

namespace {

enum class Fall { Straight, Left, Right };

// Straight down at V, or diagonally at 143 px/s on both axes.
struct Motion {
  Fall fall;
  float speed;
};
constexpr Motion Straight(float v) { return {Fall::Straight, v}; }
constexpr float DiagonalSpeed = 143.0f;
constexpr Motion FallsLeft{Fall::Left, DiagonalSpeed};
constexpr Motion FallsRight{Fall::Right, DiagonalSpeed};

struct PlayerTest {
  bool tested;
  HitBox box;
};
constexpr PlayerTest Box(float xLow, float xHigh, float yLow, float yHigh) {
  return {true, {xLow, xHigh, yLow, yHigh}};
}
constexpr PlayerTest NoHitTest{false, {}};

// A kind's row of the table as the family's algorithm reads it: the pool,
// then the family's own columns in the table's order.
struct TimedDropTraits : kinds::KindPool<FallingShotRecord> {
  BossRecord* boss;
  float dx;
  float dy;
  Motion motion;
  PlayerTest hit;
  const int* image;
  Source source;
};

// Record k drops when the common counter reads 10 (k + 1); the counter runs
// on to 199 and comes back as 10, so the drops stay 10 calls apart across the
// wrap and the last record of the pool is never armed.
constexpr int DropSpacing = 10;
constexpr int CounterWrap = 200;
constexpr int DroppedRecords = 19;

// A row that does not fit does not build: the pool outlasts the dropped
// records, only the straight drops test the player, and every picture is
// still.
constexpr bool RowFits(const TimedDropTraits& k) {
  return k.count > DroppedRecords && k.hit.tested == (k.motion.fall == Fall::Straight) &&
         k.source.style == SourceStyle::Still;
}

template <const TimedDropTraits& K>
void ArmTimedDrop(int slot, int index);

// Written so that no counter value can overflow.
template <const TimedDropTraits& K>
void SpawnTimedDrop() {
  AdvanceFireCounters(K.pool, K.count, CounterWrap, DropSpacing);
  for (int k = 0; k < DroppedRecords; ++k) {
    if (K.pool[k].FireCounter == DropSpacing * (k + 1)) ArmTimedDrop<K>(k, k);
  }
}

// The flag is looked at on `slot`, the position written on `index`; the
// spawner passes the same record for both. Indices outside the pool are
// refused.
template <const TimedDropTraits& K>
void ArmTimedDrop(int slot, int index) {
  if (slot < 0 || slot >= K.count || index < 0 || index >= K.count) return;
  if (K.pool[slot].Active != 0) return;
  K.pool[slot].Active = 1;
  K.pool[index].x = K.boss->x + K.dx;
  K.pool[index].y = K.boss->y + K.dy;
}

// Only the bottom edge retires a drop: a diagonal one that has left the side
// of the screen keeps going until it passes H.
template <const TimedDropTraits& K>
void MoveTimedDrop() {
  static_assert(RowFits(K), "the row's columns fit its motion");
  ShipTarget ship;
  for (int i = 0; i < K.count; ++i) {
    FallingShotRecord& r = K.pool[i];
    if (r.Active == 0) continue;
    if constexpr (K.motion.fall == Fall::Left) r.x = r.x - K.motion.speed * FrameDelta;
    if constexpr (K.motion.fall == Fall::Right) r.x = r.x + K.motion.speed * FrameDelta;
    r.y = r.y + K.motion.speed * FrameDelta;
    ParkIfBelowScreen(r);
    if constexpr (K.hit.tested) ship.Hit(r.x, r.y, K.hit.box);
  }
}

template <const TimedDropTraits& K>
void DrawTimedDrop() {
  DrawFromSource<K>();
}

}  // namespace

#define TIMED_DROP KIND
#define KIND_TABLE "projectiles/families/timed_drops/timed_drop_kinds.inc"
#define KIND_FAMILY TimedDrops
#define KIND_TEMPLATES TimedDrop
#define KIND_TRAITS(record) TimedDropTraits
#define KIND_ARM_PARAMETERS (int slot, int index)
#define KIND_ARM_ARGUMENTS (slot, index)
#define KIND_RESET(kind) ResetFallingShot
#define KIND_POOL_RESET ResetTimedDropPools
#include "projectiles/core/define_kinds.h"
#undef TIMED_DROP
