#include "projectiles/families/timed_spreads/timed_spreads.h"

#include "projectiles/core/shot_algorithms.h"

namespace {

// A kind's row of the table as the family's algorithm reads it: the pool,
// then the family's own columns in the table's order.
struct TimedSpreadTraits {
  FallingShotRecord* pool;
  int count;
};

#define TIMED_SPREAD(kind, record, count, clock, roles, stage, ...) \
  constexpr TimedSpreadTraits kind{kind##Pool, count __VA_OPT__(, ) __VA_ARGS__};
#include "projectiles/families/timed_spreads/timed_spread_kinds.inc"
#undef TIMED_SPREAD

// The family's algorithm goes here, written once as these templates over a
// kind's row, with the shared rules of projectiles/core/shot_algorithms.h.
template <const TimedSpreadTraits& K>
void SpawnTimedSpread() {}

template <const TimedSpreadTraits& K>
void ArmTimedSpread(int, int) {}

template <const TimedSpreadTraits& K>
void MoveTimedSpread() {}

template <const TimedSpreadTraits& K>
void DrawTimedSpread() {}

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
