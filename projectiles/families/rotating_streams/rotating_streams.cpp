#include "projectiles/families/rotating_streams/rotating_streams.h"

#include "projectiles/core/shot_algorithms.h"

namespace {

// A kind's row of the table as the family's algorithm reads it: the pool,
// then the family's own columns in the table's order.
struct RotatingStreamTraits {
  FanShotRecord* pool;
  int count;
};

#define ROTATING_STREAM(kind, record, count, clock, roles, stage, ...) \
  constexpr RotatingStreamTraits kind{kind##Pool, count __VA_OPT__(, ) __VA_ARGS__};
#include "projectiles/families/rotating_streams/rotating_stream_kinds.inc"
#undef ROTATING_STREAM

// The family's algorithm goes here, written once as these templates over a
// kind's row, with the shared rules of projectiles/core/shot_algorithms.h.
template <const RotatingStreamTraits& K>
void SpawnRotatingStream() {}

template <const RotatingStreamTraits& K>
void ArmRotatingStream(int, int) {}

template <const RotatingStreamTraits& K>
void MoveRotatingStream() {}

template <const RotatingStreamTraits& K>
void DrawRotatingStream() {}

}  // namespace

void MoveRotatingStream1A() { MoveRotatingStream<RotatingStream1A>(); }
void DrawRotatingStream1A() { DrawRotatingStream<RotatingStream1A>(); }

void MoveRotatingStream1B() { MoveRotatingStream<RotatingStream1B>(); }
void DrawRotatingStream1B() { DrawRotatingStream<RotatingStream1B>(); }

void MoveRotatingStream1C() { MoveRotatingStream<RotatingStream1C>(); }
void DrawRotatingStream1C() { DrawRotatingStream<RotatingStream1C>(); }

void MoveRotatingStream1D() { MoveRotatingStream<RotatingStream1D>(); }
void DrawRotatingStream1D() { DrawRotatingStream<RotatingStream1D>(); }

void MoveRotatingStream1E() { MoveRotatingStream<RotatingStream1E>(); }
void DrawRotatingStream1E() { DrawRotatingStream<RotatingStream1E>(); }

void MoveRotatingStream1F() { MoveRotatingStream<RotatingStream1F>(); }
void DrawRotatingStream1F() { DrawRotatingStream<RotatingStream1F>(); }

void SpawnRotatingStream1G() { SpawnRotatingStream<RotatingStream1G>(); }
void ArmRotatingStream1G(int slot, int step) { ArmRotatingStream<RotatingStream1G>(slot, step); }
void MoveRotatingStream1G() { MoveRotatingStream<RotatingStream1G>(); }
void DrawRotatingStream1G() { DrawRotatingStream<RotatingStream1G>(); }

void SpawnRotatingStream1H() { SpawnRotatingStream<RotatingStream1H>(); }
void ArmRotatingStream1H(int slot, int step) { ArmRotatingStream<RotatingStream1H>(slot, step); }
void MoveRotatingStream1H() { MoveRotatingStream<RotatingStream1H>(); }
void DrawRotatingStream1H() { DrawRotatingStream<RotatingStream1H>(); }

void SpawnRotatingStream1I() { SpawnRotatingStream<RotatingStream1I>(); }
void ArmRotatingStream1I(int slot, int step) { ArmRotatingStream<RotatingStream1I>(slot, step); }
void MoveRotatingStream1I() { MoveRotatingStream<RotatingStream1I>(); }
void DrawRotatingStream1I() { DrawRotatingStream<RotatingStream1I>(); }

void SpawnRotatingStream1J() { SpawnRotatingStream<RotatingStream1J>(); }
void ArmRotatingStream1J(int slot, int step) { ArmRotatingStream<RotatingStream1J>(slot, step); }
void MoveRotatingStream1J() { MoveRotatingStream<RotatingStream1J>(); }
void DrawRotatingStream1J() { DrawRotatingStream<RotatingStream1J>(); }

void SpawnRotatingStream1K() { SpawnRotatingStream<RotatingStream1K>(); }
void ArmRotatingStream1K(int slot, int step) { ArmRotatingStream<RotatingStream1K>(slot, step); }
void MoveRotatingStream1K() { MoveRotatingStream<RotatingStream1K>(); }
void DrawRotatingStream1K() { DrawRotatingStream<RotatingStream1K>(); }

void SpawnRotatingStream1L() { SpawnRotatingStream<RotatingStream1L>(); }
void ArmRotatingStream1L(int slot, int step) { ArmRotatingStream<RotatingStream1L>(slot, step); }
void MoveRotatingStream1L() { MoveRotatingStream<RotatingStream1L>(); }
void DrawRotatingStream1L() { DrawRotatingStream<RotatingStream1L>(); }
