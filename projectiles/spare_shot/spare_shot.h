#pragma once

#include "projectiles/core/kind_table.h"
#include "projectiles/core/records.h"

// SpareShot1A, the one kind of no family, from its row in
// spare_shot_kinds.inc:
// SPARE_SHOT(SpareShot1A, SpareShotRecord, 20, NO_CLOCK, MOVE_DRAW, ...)
// gives SpareShotRecord SpareShot1APool[20] and
//   void MoveSpareShot1A();
//   void DrawSpareShot1A();
#define SPARE_SHOT(...) KIND_DECLARATIONS((), __VA_ARGS__)
#include "projectiles/spare_shot/spare_shot_kinds.inc"
#undef SPARE_SHOT

// The pool as the pool reset leaves it.
void ResetSpareShotPool();
