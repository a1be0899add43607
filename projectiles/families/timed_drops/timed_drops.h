#pragma once

#include "projectiles/core/kind_table.h"
#include "projectiles/core/records.h"

// The timed drops, one kind per row of timed_drop_kinds.inc. The row
// TIMED_DROP(TimedDrop1A, FallingShotRecord, 20, NO_CLOCK, SPAWN_ARM_MOVE_DRAW, ...)
// gives FallingShotRecord TimedDrop1APool[20] and, as its roles name them,
//   void SpawnTimedDrop1A();
//   void ArmTimedDrop1A(int slot, int index);
//   void MoveTimedDrop1A();
//   void DrawTimedDrop1A();
#define TIMED_DROP(...) KIND_DECLARATIONS((int slot, int index), __VA_ARGS__)
#include "projectiles/families/timed_drops/timed_drop_kinds.inc"
#undef TIMED_DROP

// Every pool of the family as the pool reset leaves it.
void ResetTimedDropPools();
