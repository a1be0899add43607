#pragma once

#include "projectiles/core/kind_table.h"
#include "projectiles/core/records.h"

// The drop groups and boss volleys, one kind per row of drop_group_kinds.inc. The row
// DROP_GROUP(DropGroup1A, FallingShotRecord, 30, NO_CLOCK, SPAWN_ARM_MOVE_DRAW, ...)
// gives FallingShotRecord DropGroup1APool[30] and, as its roles name them,
//   void SpawnDropGroup1A();
//   void ArmDropGroup1A(int slot, int first);
//   void MoveDropGroup1A();
//   void DrawDropGroup1A();
#define DROP_GROUP(...) KIND_DECLARATIONS((int slot, int first), __VA_ARGS__)
#include "projectiles/families/drop_groups/drop_group_kinds.inc"
#undef DROP_GROUP

// Every pool of the family as the pool reset leaves it.
void ResetDropGroupPools();
