#pragma once

#include "projectiles/core/kind_table.h"
#include "projectiles/core/records.h"

// The aimed fans, one kind per row of aimed_fan_kinds.inc. The row
// AIMED_FAN(AimedFan3Q, FanShotRecord, 35, NO_CLOCK, SPAWN_ARM_MOVE_DRAW, ...)
// gives FanShotRecord AimedFan3QPool[35] and
//   void SpawnAimedFan3Q();
//   void ArmAimedFan3Q(int index, int groupFirst);
//   void MoveAimedFan3Q();
//   void DrawAimedFan3Q();
#define AIMED_FAN(...) KIND_DECLARATIONS((int index, int groupFirst), __VA_ARGS__)
#include "projectiles/families/aimed_fans/aimed_fan_kinds.inc"
#undef AIMED_FAN

// Every pool of the family as the pool reset leaves it.
void ResetAimedFanPools();
