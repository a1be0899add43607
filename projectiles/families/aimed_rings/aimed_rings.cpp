#include "projectiles/families/aimed_rings/aimed_rings.h"

#include "projectiles/core/shot_algorithms.h"

namespace {

// A kind's row of the table as the family's algorithm reads it: the pool,
// then the family's own columns in the table's order.
struct AimedRingTraits {
  RingShotRecord* pool;
  int count;
};

#define AIMED_RING(kind, record, count, clock, roles, stage, ...) \
  constexpr AimedRingTraits kind{kind##Pool, count __VA_OPT__(, ) __VA_ARGS__};
#include "projectiles/families/aimed_rings/aimed_ring_kinds.inc"
#undef AIMED_RING

// The family's algorithm goes here, written once as these templates over a
// kind's row, with the shared rules of projectiles/core/shot_algorithms.h.
template <const AimedRingTraits& K>
void SpawnAimedRing() {}

template <const AimedRingTraits& K>
void ArmAimedRing(int) {}

template <const AimedRingTraits& K>
void MoveAimedRing() {}

template <const AimedRingTraits& K>
void DrawAimedRing() {}

}  // namespace

void MoveAimedRing2A() { MoveAimedRing<AimedRing2A>(); }
void DrawAimedRing2A() { DrawAimedRing<AimedRing2A>(); }

void SpawnAimedRing2B() { SpawnAimedRing<AimedRing2B>(); }
void ArmAimedRing2B(int index) { ArmAimedRing<AimedRing2B>(index); }
void MoveAimedRing2B() { MoveAimedRing<AimedRing2B>(); }
void DrawAimedRing2B() { DrawAimedRing<AimedRing2B>(); }

void SpawnAimedRing2C() { SpawnAimedRing<AimedRing2C>(); }
void ArmAimedRing2C(int index) { ArmAimedRing<AimedRing2C>(index); }
void MoveAimedRing2C() { MoveAimedRing<AimedRing2C>(); }
void DrawAimedRing2C() { DrawAimedRing<AimedRing2C>(); }

void MoveAimedRing3A() { MoveAimedRing<AimedRing3A>(); }
void DrawAimedRing3A() { DrawAimedRing<AimedRing3A>(); }

void MoveAimedRing3B() { MoveAimedRing<AimedRing3B>(); }
void DrawAimedRing3B() { DrawAimedRing<AimedRing3B>(); }
