#include "projectiles/families/drop_groups/drop_groups.h"

#include <initializer_list>

#include "projectiles/core/shot_algorithms.h"
#include "projectiles/shared/asset_handles.h"
#include "projectiles/shared/boss_state.h"

namespace {

// A curtain is ten groups of three on a cyclic schedule; every other kind's
// pool is one group, filled by its volley where it has one.
enum class Shape { Curtain, Group };
constexpr Shape Curtain = Shape::Curtain;
constexpr Shape Group = Shape::Group;

// One value per member or per pair, as many as the row lists.
struct Values {
  int size = 0;
  float at[3] = {};
  constexpr Values() = default;
  constexpr Values(std::initializer_list<float> values) {
    for (float v : values) at[size++] = v;
  }
};

// A still picture's rectangle, or the 16 cells of 16 x 16 of the animated strip.
struct Source {
  bool animated;
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
};
constexpr Source Still(int left, int top, int right, int bottom) { return {false, left, top, right, bottom}; }
constexpr Source Animated{true};
constexpr int AnimatedCellSize = 16;
constexpr int AnimatedFrames = 16;

// A kind's row of the table as the family's algorithm reads it: the pool,
// then the family's own columns in the table's order.
struct DropGroupTraits {
  FallingShotRecord* pool;
  int count;
  Shape shape;
  BossRecord* boss;
  float dx;
  Values dy;
  float fall;
  Values spread;
  Values drift;
  HitBox box;
  const int* image;
  Source source;
};

#define DROP_GROUP(kind, record, count, clock, roles, stage, ...) \
  constexpr DropGroupTraits kind{kind##Pool, count __VA_OPT__(, ) __VA_ARGS__};
#include "projectiles/families/drop_groups/drop_group_kinds.inc"
#undef DROP_GROUP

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
           k.spread.size == 0 && k.drift.size == CurtainMembers && oneWay && !k.source.animated;
  }
  if (k.count < 2 || k.count > 4 || k.dy.size > 1) return false;
  const int pairs = k.count == 4 ? 2 : 1;
  if (k.spread.size != pairs || k.drift.size != pairs) return false;
  for (int p = 0; p < pairs; ++p) {
    if (k.drift.at[p] != static_cast<float>(k.count) * k.spread.at[p]) return false;
  }
  return true;
}
#define DROP_GROUP(kind, ...) static_assert(RowFits(kind), #kind);
#include "projectiles/families/drop_groups/drop_group_kinds.inc"
#undef DROP_GROUP

template <const DropGroupTraits& K>
void ArmDropGroup(int slot, int first);

// The counters of a curtain advance together on every call; all three
// members of a group fire in the same call. Written so that no counter value
// can overflow.
template <const DropGroupTraits& K>
void SpawnCurtain() {
  for (int i = 0; i < K.count; ++i) {
    FallingShotRecord& r = K.pool[i];
    r.FireCounter = r.FireCounter >= CurtainPeriod - 1 ? 0 : r.FireCounter + 1;
  }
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
    if (r.Active == 0) continue;
    r.y = r.y + K.fall * FrameDelta;
    ParkIfBelowScreen(r);
    ship.Hit(r.x, r.y, K.box);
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
    if (r.Active == 0) continue;
    r.y = r.y + K.fall * FrameDelta;
    ParkIfBelowScreen(r);
    ship.Hit(r.x, r.y, K.box);
  }
}

template <const DropGroupTraits& K>
void MoveDropGroup() {
  if constexpr (K.shape == Shape::Curtain) {
    MoveCurtain<K>();
  } else {
    MoveGroup<K>();
  }
}

// Every record, parked ones included: the clipping hides them.
template <const DropGroupTraits& K>
void DrawDropGroup() {
  const int image = *K.image;
  for (int i = 0; i < K.count; ++i) {
    FallingShotRecord& r = K.pool[i];
    if constexpr (K.source.animated) {
      DrawAnimated(r, 0, 0, image, AnimatedCellSize, AnimatedCellSize, AnimatedFrames);
    } else {
      DrawShot(r.x, r.y, 0, 0, image, K.source.left, K.source.top, K.source.right, K.source.bottom);
    }
  }
}

}  // namespace

void SpawnDropGroup1A() { SpawnDropGroup<DropGroup1A>(); }
void ArmDropGroup1A(int slot, int first) { ArmDropGroup<DropGroup1A>(slot, first); }
void MoveDropGroup1A() { MoveDropGroup<DropGroup1A>(); }
void DrawDropGroup1A() { DrawDropGroup<DropGroup1A>(); }

void SpawnDropGroup1B() { SpawnDropGroup<DropGroup1B>(); }
void ArmDropGroup1B(int slot, int first) { ArmDropGroup<DropGroup1B>(slot, first); }
void MoveDropGroup1B() { MoveDropGroup<DropGroup1B>(); }
void DrawDropGroup1B() { DrawDropGroup<DropGroup1B>(); }

void MoveDropGroup1C() { MoveDropGroup<DropGroup1C>(); }
void DrawDropGroup1C() { DrawDropGroup<DropGroup1C>(); }

void MoveDropGroup1D() { MoveDropGroup<DropGroup1D>(); }
void DrawDropGroup1D() { DrawDropGroup<DropGroup1D>(); }

void MoveDropGroup1E() { MoveDropGroup<DropGroup1E>(); }
void DrawDropGroup1E() { DrawDropGroup<DropGroup1E>(); }

void MoveDropGroup2A() { MoveDropGroup<DropGroup2A>(); }
void DrawDropGroup2A() { DrawDropGroup<DropGroup2A>(); }

void MoveDropGroup2B() { MoveDropGroup<DropGroup2B>(); }
void DrawDropGroup2B() { DrawDropGroup<DropGroup2B>(); }

void MoveDropGroup2C() { MoveDropGroup<DropGroup2C>(); }
void DrawDropGroup2C() { DrawDropGroup<DropGroup2C>(); }

void MoveDropGroup2D() { MoveDropGroup<DropGroup2D>(); }
void DrawDropGroup2D() { DrawDropGroup<DropGroup2D>(); }

void MoveDropGroup2E() { MoveDropGroup<DropGroup2E>(); }
void DrawDropGroup2E() { DrawDropGroup<DropGroup2E>(); }

void MoveDropGroup2F() { MoveDropGroup<DropGroup2F>(); }
void DrawDropGroup2F() { DrawDropGroup<DropGroup2F>(); }

void MoveDropGroup2G() { MoveDropGroup<DropGroup2G>(); }
void DrawDropGroup2G() { DrawDropGroup<DropGroup2G>(); }

void SpawnDropGroup2H() { SpawnDropGroup<DropGroup2H>(); }
void MoveDropGroup2H() { MoveDropGroup<DropGroup2H>(); }
void DrawDropGroup2H() { DrawDropGroup<DropGroup2H>(); }

void SpawnDropGroup2I() { SpawnDropGroup<DropGroup2I>(); }
void MoveDropGroup2I() { MoveDropGroup<DropGroup2I>(); }
void DrawDropGroup2I() { DrawDropGroup<DropGroup2I>(); }

void SpawnDropGroup2J() { SpawnDropGroup<DropGroup2J>(); }
void MoveDropGroup2J() { MoveDropGroup<DropGroup2J>(); }
void DrawDropGroup2J() { DrawDropGroup<DropGroup2J>(); }

void SpawnDropGroup2K() { SpawnDropGroup<DropGroup2K>(); }
void MoveDropGroup2K() { MoveDropGroup<DropGroup2K>(); }
void DrawDropGroup2K() { DrawDropGroup<DropGroup2K>(); }

void SpawnDropGroup2L() { SpawnDropGroup<DropGroup2L>(); }
void MoveDropGroup2L() { MoveDropGroup<DropGroup2L>(); }
void DrawDropGroup2L() { DrawDropGroup<DropGroup2L>(); }

void SpawnDropGroup2M() { SpawnDropGroup<DropGroup2M>(); }
void MoveDropGroup2M() { MoveDropGroup<DropGroup2M>(); }
void DrawDropGroup2M() { DrawDropGroup<DropGroup2M>(); }

void SpawnDropGroup2N() { SpawnDropGroup<DropGroup2N>(); }
void MoveDropGroup2N() { MoveDropGroup<DropGroup2N>(); }
void DrawDropGroup2N() { DrawDropGroup<DropGroup2N>(); }

void SpawnDropGroup2O() { SpawnDropGroup<DropGroup2O>(); }
void MoveDropGroup2O() { MoveDropGroup<DropGroup2O>(); }
void DrawDropGroup2O() { DrawDropGroup<DropGroup2O>(); }

void SpawnDropGroup2P() { SpawnDropGroup<DropGroup2P>(); }
void MoveDropGroup2P() { MoveDropGroup<DropGroup2P>(); }
void DrawDropGroup2P() { DrawDropGroup<DropGroup2P>(); }

void SpawnDropGroup3A() { SpawnDropGroup<DropGroup3A>(); }
void MoveDropGroup3A() { MoveDropGroup<DropGroup3A>(); }
void DrawDropGroup3A() { DrawDropGroup<DropGroup3A>(); }

void SpawnDropGroup3B() { SpawnDropGroup<DropGroup3B>(); }
void MoveDropGroup3B() { MoveDropGroup<DropGroup3B>(); }
void DrawDropGroup3B() { DrawDropGroup<DropGroup3B>(); }

void SpawnDropGroup3C() { SpawnDropGroup<DropGroup3C>(); }
void MoveDropGroup3C() { MoveDropGroup<DropGroup3C>(); }
void DrawDropGroup3C() { DrawDropGroup<DropGroup3C>(); }

void SpawnDropGroup3D() { SpawnDropGroup<DropGroup3D>(); }
void MoveDropGroup3D() { MoveDropGroup<DropGroup3D>(); }
void DrawDropGroup3D() { DrawDropGroup<DropGroup3D>(); }

void SpawnDropGroup3E() { SpawnDropGroup<DropGroup3E>(); }
void MoveDropGroup3E() { MoveDropGroup<DropGroup3E>(); }
void DrawDropGroup3E() { DrawDropGroup<DropGroup3E>(); }

void SpawnDropGroup3F() { SpawnDropGroup<DropGroup3F>(); }
void MoveDropGroup3F() { MoveDropGroup<DropGroup3F>(); }
void DrawDropGroup3F() { DrawDropGroup<DropGroup3F>(); }

void SpawnDropGroup3G() { SpawnDropGroup<DropGroup3G>(); }
void MoveDropGroup3G() { MoveDropGroup<DropGroup3G>(); }
void DrawDropGroup3G() { DrawDropGroup<DropGroup3G>(); }

void SpawnDropGroup3H() { SpawnDropGroup<DropGroup3H>(); }
void MoveDropGroup3H() { MoveDropGroup<DropGroup3H>(); }
void DrawDropGroup3H() { DrawDropGroup<DropGroup3H>(); }

void SpawnDropGroup3I() { SpawnDropGroup<DropGroup3I>(); }
void MoveDropGroup3I() { MoveDropGroup<DropGroup3I>(); }
void DrawDropGroup3I() { DrawDropGroup<DropGroup3I>(); }
