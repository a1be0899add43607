#include "projectiles/families/timed_spreads/timed_spreads.h"

#include <initializer_list>

#include "projectiles/core/shot_algorithms.h"
#include "projectiles/shared/asset_handles.h"
#include "projectiles/shared/boss_state.h"

namespace {

// How a group stands when it fires; the kinds no script arms have none.
enum class Formation { NotArmed, ArcOf7, ArcOf5, Pair, VOf5 };

constexpr int GroupSize(Formation formation) {
  switch (formation) {
    case Formation::ArcOf7: return 7;
    case Formation::ArcOf5: return 5;
    case Formation::Pair: return 2;
    case Formation::VOf5: return 5;
    case Formation::NotArmed: break;
  }
  return 0;
}

// One value per group or per member, as many as the row lists.
template <typename T, int Max>
struct Values {
  int size = 0;
  T at[Max] = {};
  constexpr Values() = default;
  constexpr Values(std::initializer_list<T> values) {
    for (T v : values) at[size++] = v;
  }
};

enum class Style { Still, MemberCell, PairCells, Animated };

// Where a record's picture comes from: one fixed rectangle, the 40-pixel cell
// of its member index, the cell of its place in a pair, or the 24 cells of
// 20 x 20 of the animated strip.
struct Source {
  Style style;
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
};
constexpr Source Still(int left, int top, int right, int bottom) { return {Style::Still, left, top, right, bottom}; }
constexpr Source MemberCell{Style::MemberCell};
constexpr Source PairCells{Style::PairCells};
constexpr Source Animated{Style::Animated};

constexpr int MemberCellSize = 40;
constexpr Source PairFirstCell = Still(80, 0, 120, 40);
constexpr Source PairSecondCell = Still(160, 0, 200, 40);
constexpr int AnimatedCellSize = 20;
constexpr int AnimatedFrames = 24;

constexpr Formation NotArmed = Formation::NotArmed;
constexpr Formation ArcOf7 = Formation::ArcOf7;
constexpr Formation ArcOf5 = Formation::ArcOf5;
constexpr Formation Pair = Formation::Pair;
constexpr Formation VOf5 = Formation::VOf5;

// A kind's row of the table as the family's algorithm reads it: the pool,
// then the family's own columns in the table's order.
struct TimedSpreadTraits {
  FallingShotRecord* pool;
  int count;
  BossRecord* boss;
  Formation formation;
  int period;
  Values<int, 10> fireValues;
  Values<float, 5> emitterX;
  Values<float, 7> emitterY;
  float fall;
  Values<float, 7> sideways;
  float drift;
  HitBox box;
  const int* image;
  Source source;
};

#define TIMED_SPREAD(kind, record, count, clock, roles, stage, ...) \
  constexpr TimedSpreadTraits kind{kind##Pool, count __VA_OPT__(, ) __VA_ARGS__};
#include "projectiles/families/timed_spreads/timed_spread_kinds.inc"
#undef TIMED_SPREAD

// A row whose columns disagree with its formation does not build.
constexpr bool RowFits(const TimedSpreadTraits& k) {
  const int n = GroupSize(k.formation);
  if (k.sideways.size != 0 && k.count % k.sideways.size != 0) return false;
  if (k.formation == Formation::NotArmed) {
    return k.fireValues.size == 0 && k.source.style != Style::MemberCell &&
           k.source.style != Style::PairCells;
  }
  const bool pair = k.formation == Formation::Pair;
  const bool arc = k.formation == Formation::ArcOf7 || k.formation == Formation::ArcOf5;
  return k.period > 0 && k.fireValues.size * n == k.count &&
         k.emitterX.size == (pair ? 2 : arc ? 1 : n) && k.emitterY.size == (pair ? 1 : n) &&
         (k.sideways.size == 0 || k.sideways.size == n);
}
#define TIMED_SPREAD(kind, ...) static_assert(RowFits(kind), #kind);
#include "projectiles/families/timed_spreads/timed_spread_kinds.inc"
#undef TIMED_SPREAD

template <const TimedSpreadTraits& K>
void ArmTimedSpread(int index, int groupFirst);

// The counters of a pool are the kind's cycle: every one advances on every
// call, and a value at or past the period comes back as 0 (so a fire value of
// P or more is never met). Written so that no counter value can overflow.
template <const TimedSpreadTraits& K>
void SpawnTimedSpread() {
  for (int i = 0; i < K.count; ++i) {
    FallingShotRecord& r = K.pool[i];
    r.FireCounter = r.FireCounter >= K.period - 1 ? 0 : r.FireCounter + 1;
  }
  constexpr int n = GroupSize(K.formation);
  for (int k = 0; k < K.fireValues.size; ++k) {
    const int first = k * n;
    for (int i = first; i < first + n; ++i) {
      if (K.pool[i].FireCounter == K.fireValues.at[k]) ArmTimedSpread<K>(i, first);
    }
  }
}

// Only record `index` is made active, but the formation's other writes reach
// its group-mates whatever their state: a mate still in flight jumps back to
// its row (arcs), its column (pairs) or its place (V). Indices that would
// reach outside the pool are refused.
template <const TimedSpreadTraits& K>
void ArmTimedSpread(int index, int groupFirst) {
  constexpr int n = GroupSize(K.formation);
  if (index < 0 || index >= K.count || groupFirst < 0 || groupFirst > K.count - n) return;
  FallingShotRecord& r = K.pool[index];
  if (r.Active != 0) return;
  r.Active = 1;
  FallingShotRecord* group = K.pool + groupFirst;
  const float bossX = K.boss->x;
  const float bossY = K.boss->y;
  if constexpr (K.formation == Formation::Pair) {
    group[0].x = bossX + K.emitterX.at[0];
    group[1].x = bossX + K.emitterX.at[1];
    r.y = bossY + K.emitterY.at[0];
  } else if constexpr (K.formation == Formation::VOf5) {
    for (int j = 0; j < n; ++j) {
      group[j].x = bossX + K.emitterX.at[j];
      group[j].y = bossY + K.emitterY.at[j];
    }
  } else {
    r.x = bossX + K.emitterX.at[0];
    for (int j = 0; j < n; ++j) group[j].y = bossY + K.emitterY.at[j];
  }
}

// First every record of the pool, idle ones too, moves sideways at its
// member's speed; then the active ones drift, fall, retire below the screen
// and are tested against the ship.
template <const TimedSpreadTraits& K>
void MoveTimedSpread() {
  ShipTarget ship;
  if constexpr (K.sideways.size > 0) {
    constexpr int n = K.sideways.size;
    for (int first = 0; first < K.count; first += n) {
      for (int j = 0; j < n; ++j) {
        FallingShotRecord& r = K.pool[first + j];
        r.x = r.x + K.sideways.at[j] * FrameDelta;
      }
    }
  }
  for (int i = 0; i < K.count; ++i) {
    FallingShotRecord& r = K.pool[i];
    if (r.Active == 0) continue;
    if constexpr (K.drift != 0.0f) r.x = r.x + K.drift * FrameDelta;
    r.y = r.y + K.fall * FrameDelta;
    ParkIfBelowScreen(r);
    ship.Hit(r.x, r.y, K.box);
  }
}

void DrawStill(const FallingShotRecord& r, int image, const Source& s) {
  DrawShot(r.x, r.y, 0, 0, image, s.left, s.top, s.right, s.bottom);
}

// Every record, parked ones included: the clipping hides them.
template <const TimedSpreadTraits& K>
void DrawTimedSpread() {
  const int image = *K.image;
  if constexpr (K.source.style == Style::MemberCell) {
    constexpr int n = GroupSize(K.formation);
    for (int first = 0; first < K.count; first += n) {
      for (int j = 0; j < n; ++j) {
        const FallingShotRecord& r = K.pool[first + j];
        DrawStripCell(r.x, r.y, 0, 0, image, j, MemberCellSize, MemberCellSize);
      }
    }
  } else if constexpr (K.source.style == Style::PairCells) {
    for (int first = 0; first < K.count; first += 2) {
      DrawStill(K.pool[first], image, PairFirstCell);
      DrawStill(K.pool[first + 1], image, PairSecondCell);
    }
  } else if constexpr (K.source.style == Style::Animated) {
    for (int i = 0; i < K.count; ++i) {
      DrawAnimated(K.pool[i], 0, 0, image, AnimatedCellSize, AnimatedCellSize, AnimatedFrames);
    }
  } else {
    for (int i = 0; i < K.count; ++i) DrawStill(K.pool[i], image, K.source);
  }
}

}  // namespace

void SpawnTimedSpread1A() { SpawnTimedSpread<TimedSpread1A>(); }
void ArmTimedSpread1A(int index, int groupFirst) { ArmTimedSpread<TimedSpread1A>(index, groupFirst); }
void MoveTimedSpread1A() { MoveTimedSpread<TimedSpread1A>(); }
void DrawTimedSpread1A() { DrawTimedSpread<TimedSpread1A>(); }

void SpawnTimedSpread1B() { SpawnTimedSpread<TimedSpread1B>(); }
void ArmTimedSpread1B(int index, int groupFirst) { ArmTimedSpread<TimedSpread1B>(index, groupFirst); }
void MoveTimedSpread1B() { MoveTimedSpread<TimedSpread1B>(); }
void DrawTimedSpread1B() { DrawTimedSpread<TimedSpread1B>(); }

void SpawnTimedSpread1C() { SpawnTimedSpread<TimedSpread1C>(); }
void ArmTimedSpread1C(int index, int groupFirst) { ArmTimedSpread<TimedSpread1C>(index, groupFirst); }
void MoveTimedSpread1C() { MoveTimedSpread<TimedSpread1C>(); }
void DrawTimedSpread1C() { DrawTimedSpread<TimedSpread1C>(); }

void SpawnTimedSpread1D() { SpawnTimedSpread<TimedSpread1D>(); }
void ArmTimedSpread1D(int index, int groupFirst) { ArmTimedSpread<TimedSpread1D>(index, groupFirst); }
void MoveTimedSpread1D() { MoveTimedSpread<TimedSpread1D>(); }
void DrawTimedSpread1D() { DrawTimedSpread<TimedSpread1D>(); }

void SpawnTimedSpread1E() { SpawnTimedSpread<TimedSpread1E>(); }
void ArmTimedSpread1E(int index, int groupFirst) { ArmTimedSpread<TimedSpread1E>(index, groupFirst); }
void MoveTimedSpread1E() { MoveTimedSpread<TimedSpread1E>(); }
void DrawTimedSpread1E() { DrawTimedSpread<TimedSpread1E>(); }

void MoveTimedSpread2A() { MoveTimedSpread<TimedSpread2A>(); }
void DrawTimedSpread2A() { DrawTimedSpread<TimedSpread2A>(); }

void MoveTimedSpread2B() { MoveTimedSpread<TimedSpread2B>(); }
void DrawTimedSpread2B() { DrawTimedSpread<TimedSpread2B>(); }

void MoveTimedSpread2C() { MoveTimedSpread<TimedSpread2C>(); }
void DrawTimedSpread2C() { DrawTimedSpread<TimedSpread2C>(); }

void MoveTimedSpread2D() { MoveTimedSpread<TimedSpread2D>(); }
void DrawTimedSpread2D() { DrawTimedSpread<TimedSpread2D>(); }

void MoveTimedSpread2E() { MoveTimedSpread<TimedSpread2E>(); }
void DrawTimedSpread2E() { DrawTimedSpread<TimedSpread2E>(); }

void MoveTimedSpread2F() { MoveTimedSpread<TimedSpread2F>(); }
void DrawTimedSpread2F() { DrawTimedSpread<TimedSpread2F>(); }

void MoveTimedSpread2G() { MoveTimedSpread<TimedSpread2G>(); }
void DrawTimedSpread2G() { DrawTimedSpread<TimedSpread2G>(); }

void SpawnTimedSpread2H() { SpawnTimedSpread<TimedSpread2H>(); }
void ArmTimedSpread2H(int index, int groupFirst) { ArmTimedSpread<TimedSpread2H>(index, groupFirst); }
void MoveTimedSpread2H() { MoveTimedSpread<TimedSpread2H>(); }
void DrawTimedSpread2H() { DrawTimedSpread<TimedSpread2H>(); }

void SpawnTimedSpread2I() { SpawnTimedSpread<TimedSpread2I>(); }
void ArmTimedSpread2I(int index, int groupFirst) { ArmTimedSpread<TimedSpread2I>(index, groupFirst); }
void MoveTimedSpread2I() { MoveTimedSpread<TimedSpread2I>(); }
void DrawTimedSpread2I() { DrawTimedSpread<TimedSpread2I>(); }

void SpawnTimedSpread2J() { SpawnTimedSpread<TimedSpread2J>(); }
void ArmTimedSpread2J(int index, int groupFirst) { ArmTimedSpread<TimedSpread2J>(index, groupFirst); }
void MoveTimedSpread2J() { MoveTimedSpread<TimedSpread2J>(); }
void DrawTimedSpread2J() { DrawTimedSpread<TimedSpread2J>(); }

void SpawnTimedSpread2K() { SpawnTimedSpread<TimedSpread2K>(); }
void ArmTimedSpread2K(int index, int groupFirst) { ArmTimedSpread<TimedSpread2K>(index, groupFirst); }
void MoveTimedSpread2K() { MoveTimedSpread<TimedSpread2K>(); }
void DrawTimedSpread2K() { DrawTimedSpread<TimedSpread2K>(); }

void SpawnTimedSpread2L() { SpawnTimedSpread<TimedSpread2L>(); }
void ArmTimedSpread2L(int index, int groupFirst) { ArmTimedSpread<TimedSpread2L>(index, groupFirst); }
void MoveTimedSpread2L() { MoveTimedSpread<TimedSpread2L>(); }
void DrawTimedSpread2L() { DrawTimedSpread<TimedSpread2L>(); }

void SpawnTimedSpread2M() { SpawnTimedSpread<TimedSpread2M>(); }
void ArmTimedSpread2M(int index, int groupFirst) { ArmTimedSpread<TimedSpread2M>(index, groupFirst); }
void MoveTimedSpread2M() { MoveTimedSpread<TimedSpread2M>(); }
void DrawTimedSpread2M() { DrawTimedSpread<TimedSpread2M>(); }

void SpawnTimedSpread2N() { SpawnTimedSpread<TimedSpread2N>(); }
void ArmTimedSpread2N(int index, int groupFirst) { ArmTimedSpread<TimedSpread2N>(index, groupFirst); }
void MoveTimedSpread2N() { MoveTimedSpread<TimedSpread2N>(); }
void DrawTimedSpread2N() { DrawTimedSpread<TimedSpread2N>(); }

void SpawnTimedSpread2O() { SpawnTimedSpread<TimedSpread2O>(); }
void ArmTimedSpread2O(int index, int groupFirst) { ArmTimedSpread<TimedSpread2O>(index, groupFirst); }
void MoveTimedSpread2O() { MoveTimedSpread<TimedSpread2O>(); }
void DrawTimedSpread2O() { DrawTimedSpread<TimedSpread2O>(); }

void SpawnTimedSpread2P() { SpawnTimedSpread<TimedSpread2P>(); }
void ArmTimedSpread2P(int index, int groupFirst) { ArmTimedSpread<TimedSpread2P>(index, groupFirst); }
void MoveTimedSpread2P() { MoveTimedSpread<TimedSpread2P>(); }
void DrawTimedSpread2P() { DrawTimedSpread<TimedSpread2P>(); }

void SpawnTimedSpread3A() { SpawnTimedSpread<TimedSpread3A>(); }
void ArmTimedSpread3A(int index, int groupFirst) { ArmTimedSpread<TimedSpread3A>(index, groupFirst); }
void MoveTimedSpread3A() { MoveTimedSpread<TimedSpread3A>(); }
void DrawTimedSpread3A() { DrawTimedSpread<TimedSpread3A>(); }

void SpawnTimedSpread3B() { SpawnTimedSpread<TimedSpread3B>(); }
void ArmTimedSpread3B(int index, int groupFirst) { ArmTimedSpread<TimedSpread3B>(index, groupFirst); }
void MoveTimedSpread3B() { MoveTimedSpread<TimedSpread3B>(); }
void DrawTimedSpread3B() { DrawTimedSpread<TimedSpread3B>(); }

void SpawnTimedSpread3C() { SpawnTimedSpread<TimedSpread3C>(); }
void ArmTimedSpread3C(int index, int groupFirst) { ArmTimedSpread<TimedSpread3C>(index, groupFirst); }
void MoveTimedSpread3C() { MoveTimedSpread<TimedSpread3C>(); }
void DrawTimedSpread3C() { DrawTimedSpread<TimedSpread3C>(); }

void SpawnTimedSpread3D() { SpawnTimedSpread<TimedSpread3D>(); }
void ArmTimedSpread3D(int index, int groupFirst) { ArmTimedSpread<TimedSpread3D>(index, groupFirst); }
void MoveTimedSpread3D() { MoveTimedSpread<TimedSpread3D>(); }
void DrawTimedSpread3D() { DrawTimedSpread<TimedSpread3D>(); }

void MoveTimedSpread3E() { MoveTimedSpread<TimedSpread3E>(); }
void DrawTimedSpread3E() { DrawTimedSpread<TimedSpread3E>(); }

void MoveTimedSpread3F() { MoveTimedSpread<TimedSpread3F>(); }
void DrawTimedSpread3F() { DrawTimedSpread<TimedSpread3F>(); }

void SpawnTimedSpread3G() { SpawnTimedSpread<TimedSpread3G>(); }
void ArmTimedSpread3G(int index, int groupFirst) { ArmTimedSpread<TimedSpread3G>(index, groupFirst); }
void MoveTimedSpread3G() { MoveTimedSpread<TimedSpread3G>(); }
void DrawTimedSpread3G() { DrawTimedSpread<TimedSpread3G>(); }

void SpawnTimedSpread3H() { SpawnTimedSpread<TimedSpread3H>(); }
void ArmTimedSpread3H(int index, int groupFirst) { ArmTimedSpread<TimedSpread3H>(index, groupFirst); }
void MoveTimedSpread3H() { MoveTimedSpread<TimedSpread3H>(); }
void DrawTimedSpread3H() { DrawTimedSpread<TimedSpread3H>(); }

void SpawnTimedSpread3I() { SpawnTimedSpread<TimedSpread3I>(); }
void ArmTimedSpread3I(int index, int groupFirst) { ArmTimedSpread<TimedSpread3I>(index, groupFirst); }
void MoveTimedSpread3I() { MoveTimedSpread<TimedSpread3I>(); }
void DrawTimedSpread3I() { DrawTimedSpread<TimedSpread3I>(); }

void SpawnTimedSpread3J() { SpawnTimedSpread<TimedSpread3J>(); }
void ArmTimedSpread3J(int index, int groupFirst) { ArmTimedSpread<TimedSpread3J>(index, groupFirst); }
void MoveTimedSpread3J() { MoveTimedSpread<TimedSpread3J>(); }
void DrawTimedSpread3J() { DrawTimedSpread<TimedSpread3J>(); }
