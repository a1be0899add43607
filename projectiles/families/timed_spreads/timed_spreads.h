#pragma once

#include "projectiles/core/kind_table.h"
#include "projectiles/core/records.h"

// The timed spreads, one kind per row of timed_spread_kinds.inc. The row
// TIMED_SPREAD(TimedSpread1A, FallingShotRecord, 35, NO_CLOCK, SPAWN_ARM_MOVE_DRAW, ...)
// gives FallingShotRecord TimedSpread1APool[35] and, as its roles name them,
//   void SpawnTimedSpread1A();
//   void ArmTimedSpread1A(int index, int groupFirst);
//   void MoveTimedSpread1A();
//   void DrawTimedSpread1A();
#define TIMED_SPREAD(...) KIND_DECLARATIONS((int index, int groupFirst), __VA_ARGS__)
#include "projectiles/families/timed_spreads/timed_spread_kinds.inc"
#undef TIMED_SPREAD

// Every pool of the family as the pool reset leaves it.
void ResetTimedSpreadPools();
