#include "projectiles/families/timed_drops/timed_drops.h"

#include "projectiles/core/shot_algorithms.h"

namespace {

// A kind's row of the table as the family's algorithm reads it: the pool,
// then the family's own columns in the table's order.
struct TimedDropTraits {
  FallingShotRecord* pool;
  int count;
};

#define TIMED_DROP(kind, record, count, clock, roles, stage, ...) \
  constexpr TimedDropTraits kind{kind##Pool, count __VA_OPT__(, ) __VA_ARGS__};
#include "projectiles/families/timed_drops/timed_drop_kinds.inc"
#undef TIMED_DROP

// The family's algorithm goes here, written once as these templates over a
// kind's row, with the shared rules of projectiles/core/shot_algorithms.h.
template <const TimedDropTraits& K>
void SpawnTimedDrop() {}

template <const TimedDropTraits& K>
void ArmTimedDrop(int, int) {}

template <const TimedDropTraits& K>
void MoveTimedDrop() {}

template <const TimedDropTraits& K>
void DrawTimedDrop() {}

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
