#include "projectiles/families/timed_spreads/timed_spreads.h"

#include "projectiles/core/kind_columns.h"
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

// A V's members stand at these places from its centre, member 0 first.
constexpr float VPlaces[5] = {-44, -22, 0, 22, 44};

// A record's picture: one fixed rectangle, the 40-pixel cell of its member
// index, the cell of its place in a pair, or the 24 cells of 20 x 20 of the
// animated strip.
constexpr Source MemberCell{SourceStyle::MemberCell};
constexpr Source PairCells{SourceStyle::PairCells};
constexpr Source Animated = AnimatedStrip(20, 24);

constexpr int MemberCellSize = 40;
constexpr Source PairFirstCell = Still(80, 0, 120, 40);
constexpr Source PairSecondCell = Still(160, 0, 200, 40);

constexpr Formation NotArmed = Formation::NotArmed;
constexpr Formation ArcOf7 = Formation::ArcOf7;
constexpr Formation ArcOf5 = Formation::ArcOf5;
constexpr Formation Pair = Formation::Pair;
constexpr Formation VOf5 = Formation::VOf5;

// A kind's row of the table as the family's algorithm reads it: the pool,
// then the family's own columns in the table's order.
struct TimedSpreadTraits : kinds::KindPool<FallingShotRecord> {
  BossRecord* boss;
  Formation formation;
  int period;
  Values<int, 10> fireValues;
  Values<float, 2> emitterX;
  Values<float, 7> emitterY;
  float fall;
  Values<float, 7> sideways;
  float drift;
  HitBox box;
  const int* image;
  Source source;
};

// A row whose columns disagree with its formation does not build.
constexpr bool RowFits(const TimedSpreadTraits& k) {
  const int n = GroupSize(k.formation);
  if (k.sideways.size != 0 && k.count % k.sideways.size != 0) return false;
  if (k.formation == Formation::NotArmed) {
    return k.fireValues.size == 0 && k.source.style != SourceStyle::MemberCell &&
           k.source.style != SourceStyle::PairCells;
  }
  const bool pair = k.formation == Formation::Pair;
  return k.period > 0 && k.fireValues.size * n == k.count &&
         k.emitterX.size == (pair ? 2 : 1) && k.emitterY.size == (pair ? 1 : n) &&
         (k.sideways.size == 0 || k.sideways.size == n);
}

template <const TimedSpreadTraits& K>
void ArmTimedSpread(int index, int groupFirst);

// The counters of a pool are the kind's cycle: every one advances on every
// call, and a value at or past the period comes back as 0 (so a fire value of
// P or more is never met). Written so that no counter value can overflow.
template <const TimedSpreadTraits& K>
void SpawnTimedSpread() {
  AdvanceFireCounters(K.pool, K.count, K.period);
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
    const float centre = bossX + K.emitterX.at[0];
    for (int j = 0; j < n; ++j) {
      group[j].x = centre + VPlaces[j];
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
  static_assert(RowFits(K), "the row's columns fit its formation");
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
    FallAndHit(r, K.fall, ship, K.box);
  }
}

// Every record, parked ones included: the clipping hides them.
template <const TimedSpreadTraits& K>
void DrawTimedSpread() {
  const int image = *K.image;
  if constexpr (K.source.style == SourceStyle::MemberCell) {
    constexpr int n = GroupSize(K.formation);
    for (int first = 0; first < K.count; first += n) {
      for (int j = 0; j < n; ++j) {
        const FallingShotRecord& r = K.pool[first + j];
        DrawStripCell(r.x, r.y, 0, 0, image, j, MemberCellSize, MemberCellSize);
      }
    }
  } else if constexpr (K.source.style == SourceStyle::PairCells) {
    for (int first = 0; first < K.count; first += 2) {
      DrawStill(K.pool[first], image, PairFirstCell);
      DrawStill(K.pool[first + 1], image, PairSecondCell);
    }
  } else {
    DrawFromSource<K>();
  }
}

}  // namespace

#define TIMED_SPREAD KIND
#define KIND_TABLE "projectiles/families/timed_spreads/timed_spread_kinds.inc"
#define KIND_FAMILY TimedSpreads
#define KIND_TEMPLATES TimedSpread
#define KIND_TRAITS(record) TimedSpreadTraits
#define KIND_ARM_PARAMETERS (int index, int groupFirst)
#define KIND_ARM_ARGUMENTS (index, groupFirst)
#define KIND_RESET(kind) ResetFallingShot
#define KIND_POOL_RESET ResetTimedSpreadPools
#include "projectiles/core/define_kinds.h"
#undef TIMED_SPREAD
