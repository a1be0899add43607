#include "projectiles/families/timed_drops/timed_drops.h"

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

struct Source {
  int left;
  int top;
  int right;
  int bottom;
};
constexpr Source Still(int left, int top, int right, int bottom) { return {left, top, right, bottom}; }

// A kind's row of the table as the family's algorithm reads it: the pool,
// then the family's own columns in the table's order.
struct TimedDropTraits {
  FallingShotRecord* pool;
  int count;
  BossRecord* boss;
  float dx;
  float dy;
  Motion motion;
  PlayerTest hit;
  const int* image;
  Source source;
};

#define TIMED_DROP(kind, record, count, clock, roles, stage, ...) \
  constexpr TimedDropTraits kind{kind##Pool, count __VA_OPT__(, ) __VA_ARGS__};
#include "projectiles/families/timed_drops/timed_drop_kinds.inc"
#undef TIMED_DROP

// Record k drops when the common counter reads 10 (k + 1); the counter runs
// on to 199 and comes back as 10, so the drops stay 10 calls apart across the
// wrap and the last record of the pool is never armed.
constexpr int DropSpacing = 10;
constexpr int CounterWrap = 200;
constexpr int DroppedRecords = 19;

#define TIMED_DROP(kind, ...) \
  static_assert(kind.count > DroppedRecords && kind.hit.tested == (kind.motion.fall == Fall::Straight), #kind);
#include "projectiles/families/timed_drops/timed_drop_kinds.inc"
#undef TIMED_DROP

template <const TimedDropTraits& K>
void ArmTimedDrop(int slot, int index);

// Written so that no counter value can overflow.
template <const TimedDropTraits& K>
void SpawnTimedDrop() {
  for (int i = 0; i < K.count; ++i) {
    FallingShotRecord& r = K.pool[i];
    r.FireCounter = r.FireCounter >= CounterWrap - 1 ? DropSpacing : r.FireCounter + 1;
  }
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

// Every record, parked ones included: the clipping hides them.
template <const TimedDropTraits& K>
void DrawTimedDrop() {
  const int image = *K.image;
  for (int i = 0; i < K.count; ++i) {
    const FallingShotRecord& r = K.pool[i];
    DrawShot(r.x, r.y, 0, 0, image, K.source.left, K.source.top, K.source.right, K.source.bottom);
  }
}

}  // namespace

void SpawnTimedDrop1A() { SpawnTimedDrop<TimedDrop1A>(); }
void ArmTimedDrop1A(int slot, int index) { ArmTimedDrop<TimedDrop1A>(slot, index); }
void MoveTimedDrop1A() { MoveTimedDrop<TimedDrop1A>(); }
void DrawTimedDrop1A() { DrawTimedDrop<TimedDrop1A>(); }

void SpawnTimedDrop1B() { SpawnTimedDrop<TimedDrop1B>(); }
void ArmTimedDrop1B(int slot, int index) { ArmTimedDrop<TimedDrop1B>(slot, index); }
void MoveTimedDrop1B() { MoveTimedDrop<TimedDrop1B>(); }
void DrawTimedDrop1B() { DrawTimedDrop<TimedDrop1B>(); }

void SpawnTimedDrop2A() { SpawnTimedDrop<TimedDrop2A>(); }
void ArmTimedDrop2A(int slot, int index) { ArmTimedDrop<TimedDrop2A>(slot, index); }
void MoveTimedDrop2A() { MoveTimedDrop<TimedDrop2A>(); }
void DrawTimedDrop2A() { DrawTimedDrop<TimedDrop2A>(); }

void SpawnTimedDrop2B() { SpawnTimedDrop<TimedDrop2B>(); }
void ArmTimedDrop2B(int slot, int index) { ArmTimedDrop<TimedDrop2B>(slot, index); }
void MoveTimedDrop2B() { MoveTimedDrop<TimedDrop2B>(); }
void DrawTimedDrop2B() { DrawTimedDrop<TimedDrop2B>(); }

void SpawnTimedDrop2C() { SpawnTimedDrop<TimedDrop2C>(); }
void ArmTimedDrop2C(int slot, int index) { ArmTimedDrop<TimedDrop2C>(slot, index); }
void MoveTimedDrop2C() { MoveTimedDrop<TimedDrop2C>(); }
void DrawTimedDrop2C() { DrawTimedDrop<TimedDrop2C>(); }

void SpawnTimedDrop2D() { SpawnTimedDrop<TimedDrop2D>(); }
void ArmTimedDrop2D(int slot, int index) { ArmTimedDrop<TimedDrop2D>(slot, index); }
void MoveTimedDrop2D() { MoveTimedDrop<TimedDrop2D>(); }
void DrawTimedDrop2D() { DrawTimedDrop<TimedDrop2D>(); }

void SpawnTimedDrop2E() { SpawnTimedDrop<TimedDrop2E>(); }
void ArmTimedDrop2E(int slot, int index) { ArmTimedDrop<TimedDrop2E>(slot, index); }
void MoveTimedDrop2E() { MoveTimedDrop<TimedDrop2E>(); }
void DrawTimedDrop2E() { DrawTimedDrop<TimedDrop2E>(); }

void SpawnTimedDrop2F() { SpawnTimedDrop<TimedDrop2F>(); }
void ArmTimedDrop2F(int slot, int index) { ArmTimedDrop<TimedDrop2F>(slot, index); }
void MoveTimedDrop2F() { MoveTimedDrop<TimedDrop2F>(); }
void DrawTimedDrop2F() { DrawTimedDrop<TimedDrop2F>(); }

void SpawnTimedDrop2G() { SpawnTimedDrop<TimedDrop2G>(); }
void ArmTimedDrop2G(int slot, int index) { ArmTimedDrop<TimedDrop2G>(slot, index); }
void MoveTimedDrop2G() { MoveTimedDrop<TimedDrop2G>(); }
void DrawTimedDrop2G() { DrawTimedDrop<TimedDrop2G>(); }

void SpawnTimedDrop2H() { SpawnTimedDrop<TimedDrop2H>(); }
void ArmTimedDrop2H(int slot, int index) { ArmTimedDrop<TimedDrop2H>(slot, index); }
void MoveTimedDrop2H() { MoveTimedDrop<TimedDrop2H>(); }
void DrawTimedDrop2H() { DrawTimedDrop<TimedDrop2H>(); }

void SpawnTimedDrop2I() { SpawnTimedDrop<TimedDrop2I>(); }
void ArmTimedDrop2I(int slot, int index) { ArmTimedDrop<TimedDrop2I>(slot, index); }
void MoveTimedDrop2I() { MoveTimedDrop<TimedDrop2I>(); }
void DrawTimedDrop2I() { DrawTimedDrop<TimedDrop2I>(); }
