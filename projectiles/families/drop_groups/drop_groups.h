#pragma once

#include "projectiles/core/kind_table.h"
#include "projectiles/core/records.h"

// The drop groups and boss volleys: their pools, their pool reset and every kind's own
// functions, one kind per row of drop_group_kinds.inc.
#define STATE_LIST "projectiles/families/drop_groups/drop_group_state.inc"
#include "engine/state/declare_list.h"

// Every pool of the family as the pool reset leaves it.
void ResetDropGroupPools();

void SpawnDropGroup1A();
void ArmDropGroup1A(int slot, int first);
void MoveDropGroup1A();
void DrawDropGroup1A();

void SpawnDropGroup1B();
void ArmDropGroup1B(int slot, int first);
void MoveDropGroup1B();
void DrawDropGroup1B();

void MoveDropGroup1C();
void DrawDropGroup1C();

void MoveDropGroup1D();
void DrawDropGroup1D();

void MoveDropGroup1E();
void DrawDropGroup1E();

void MoveDropGroup2A();
void DrawDropGroup2A();

void MoveDropGroup2B();
void DrawDropGroup2B();

void MoveDropGroup2C();
void DrawDropGroup2C();

void MoveDropGroup2D();
void DrawDropGroup2D();

void MoveDropGroup2E();
void DrawDropGroup2E();

void MoveDropGroup2F();
void DrawDropGroup2F();

void MoveDropGroup2G();
void DrawDropGroup2G();

void SpawnDropGroup2H();
void MoveDropGroup2H();
void DrawDropGroup2H();

void SpawnDropGroup2I();
void MoveDropGroup2I();
void DrawDropGroup2I();

void SpawnDropGroup2J();
void MoveDropGroup2J();
void DrawDropGroup2J();

void SpawnDropGroup2K();
void MoveDropGroup2K();
void DrawDropGroup2K();

void SpawnDropGroup2L();
void MoveDropGroup2L();
void DrawDropGroup2L();

void SpawnDropGroup2M();
void MoveDropGroup2M();
void DrawDropGroup2M();

void SpawnDropGroup2N();
void MoveDropGroup2N();
void DrawDropGroup2N();

void SpawnDropGroup2O();
void MoveDropGroup2O();
void DrawDropGroup2O();

void SpawnDropGroup2P();
void MoveDropGroup2P();
void DrawDropGroup2P();

void SpawnDropGroup3A();
void MoveDropGroup3A();
void DrawDropGroup3A();

void SpawnDropGroup3B();
void MoveDropGroup3B();
void DrawDropGroup3B();

void SpawnDropGroup3C();
void MoveDropGroup3C();
void DrawDropGroup3C();

void SpawnDropGroup3D();
void MoveDropGroup3D();
void DrawDropGroup3D();

void SpawnDropGroup3E();
void MoveDropGroup3E();
void DrawDropGroup3E();

void SpawnDropGroup3F();
void MoveDropGroup3F();
void DrawDropGroup3F();

void SpawnDropGroup3G();
void MoveDropGroup3G();
void DrawDropGroup3G();

void SpawnDropGroup3H();
void MoveDropGroup3H();
void DrawDropGroup3H();

void SpawnDropGroup3I();
void MoveDropGroup3I();
void DrawDropGroup3I();
