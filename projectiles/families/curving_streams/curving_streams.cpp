#include "projectiles/families/curving_streams/curving_streams.h"

#include "projectiles/core/shot_algorithms.h"

namespace {

// A kind's row of the table as the family's algorithm reads it: the pool,
// then the family's own columns in the table's order.
struct CurvingStreamTraits {
  RayShotRecord* pool;
  int count;
};

#define CURVING_STREAM(kind, record, count, clock, roles, stage, ...) \
  constexpr CurvingStreamTraits kind{kind##Pool, count __VA_OPT__(, ) __VA_ARGS__};
#include "projectiles/families/curving_streams/curving_stream_kinds.inc"
#undef CURVING_STREAM

// The family's algorithm goes here, written once as these templates over a
// kind's row, with the shared rules of projectiles/core/shot_algorithms.h.
template <const CurvingStreamTraits& K>
void SpawnCurvingStream() {}

template <const CurvingStreamTraits& K>
void ArmCurvingStream(int) {}

template <const CurvingStreamTraits& K>
void MoveCurvingStream() {}

template <const CurvingStreamTraits& K>
void DrawCurvingStream() {}

}  // namespace

void SpawnCurvingStream3A() { SpawnCurvingStream<CurvingStream3A>(); }
void ArmCurvingStream3A(int k) { ArmCurvingStream<CurvingStream3A>(k); }
void MoveCurvingStream3A() { MoveCurvingStream<CurvingStream3A>(); }
void DrawCurvingStream3A() { DrawCurvingStream<CurvingStream3A>(); }

void SpawnCurvingStream3B() { SpawnCurvingStream<CurvingStream3B>(); }
void ArmCurvingStream3B(int k) { ArmCurvingStream<CurvingStream3B>(k); }
void MoveCurvingStream3B() { MoveCurvingStream<CurvingStream3B>(); }
void DrawCurvingStream3B() { DrawCurvingStream<CurvingStream3B>(); }

void SpawnCurvingStream3C() { SpawnCurvingStream<CurvingStream3C>(); }
void ArmCurvingStream3C(int k) { ArmCurvingStream<CurvingStream3C>(k); }
void MoveCurvingStream3C() { MoveCurvingStream<CurvingStream3C>(); }
void DrawCurvingStream3C() { DrawCurvingStream<CurvingStream3C>(); }

void SpawnCurvingStream3D() { SpawnCurvingStream<CurvingStream3D>(); }
void ArmCurvingStream3D(int k) { ArmCurvingStream<CurvingStream3D>(k); }
void MoveCurvingStream3D() { MoveCurvingStream<CurvingStream3D>(); }
void DrawCurvingStream3D() { DrawCurvingStream<CurvingStream3D>(); }

void SpawnCurvingStream3E() { SpawnCurvingStream<CurvingStream3E>(); }
void ArmCurvingStream3E(int k) { ArmCurvingStream<CurvingStream3E>(k); }
void MoveCurvingStream3E() { MoveCurvingStream<CurvingStream3E>(); }
void DrawCurvingStream3E() { DrawCurvingStream<CurvingStream3E>(); }

void SpawnCurvingStream3F() { SpawnCurvingStream<CurvingStream3F>(); }
void ArmCurvingStream3F(int k) { ArmCurvingStream<CurvingStream3F>(k); }
void MoveCurvingStream3F() { MoveCurvingStream<CurvingStream3F>(); }
void DrawCurvingStream3F() { DrawCurvingStream<CurvingStream3F>(); }
