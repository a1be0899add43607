#pragma once

#include "projectiles/core/kind_table.h"
#include "projectiles/core/records.h"

// The aimed lines, one kind per row of aimed_line_kinds.inc. The row
// AIMED_LINE(AimedLine1A, AimedShotRecord, 5, NO_CLOCK, SPAWN_MOVE_DRAW, ...)
// gives AimedShotRecord AimedLine1APool[5] and, as its roles name them,
//   void SpawnAimedLine1A();
//   void MoveAimedLine1A();
//   void DrawAimedLine1A();
#define AIMED_LINE(...) KIND_DECLARATIONS((), __VA_ARGS__)
#include "projectiles/families/aimed_lines/aimed_line_kinds.inc"
#undef AIMED_LINE

// Every pool of the family as the pool reset leaves it.
void ResetAimedLinePools();
