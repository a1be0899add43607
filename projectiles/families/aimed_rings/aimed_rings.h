#pragma once

#include "projectiles/core/kind_table.h"
#include "projectiles/core/records.h"

// The aimed rings, one kind per row of aimed_ring_kinds.inc. The row
// AIMED_RING(AimedRing2B, RingShotRecord, 72, NO_CLOCK, SPAWN_ARM_MOVE_DRAW, ...)
// gives RingShotRecord AimedRing2BPool[72] and, as its roles name them,
//   void SpawnAimedRing2B();
//   void ArmAimedRing2B(int index);
//   void MoveAimedRing2B();
//   void DrawAimedRing2B();
#define AIMED_RING(...) KIND_DECLARATIONS((int index), __VA_ARGS__)
#include "projectiles/families/aimed_rings/aimed_ring_kinds.inc"
#undef AIMED_RING

// Every pool of the family as the pool reset leaves it.
void ResetAimedRingPools();
