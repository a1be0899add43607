#pragma once

#include "projectiles/core/kind_table.h"
#include "projectiles/core/records.h"

// The timed drops: their pools, their pool reset and every kind's own
// functions, one kind per row of timed_drop_kinds.inc.
#define STATE_LIST "projectiles/families/timed_drops/timed_drop_state.inc"
#include "engine/state/declare_list.h"

// Every pool of the family as the pool reset leaves it.
void ResetTimedDropPools();

void SpawnTimedDrop1A();
void ArmTimedDrop1A(int slot, int index);
void MoveTimedDrop1A();
void DrawTimedDrop1A();

void SpawnTimedDrop1B();
void ArmTimedDrop1B(int slot, int index);
void MoveTimedDrop1B();
void DrawTimedDrop1B();

void SpawnTimedDrop2A();
void ArmTimedDrop2A(int slot, int index);
void MoveTimedDrop2A();
void DrawTimedDrop2A();

void SpawnTimedDrop2B();
void ArmTimedDrop2B(int slot, int index);
void MoveTimedDrop2B();
void DrawTimedDrop2B();

void SpawnTimedDrop2C();
void ArmTimedDrop2C(int slot, int index);
void MoveTimedDrop2C();
void DrawTimedDrop2C();

void SpawnTimedDrop2D();
void ArmTimedDrop2D(int slot, int index);
void MoveTimedDrop2D();
void DrawTimedDrop2D();

void SpawnTimedDrop2E();
void ArmTimedDrop2E(int slot, int index);
void MoveTimedDrop2E();
void DrawTimedDrop2E();

void SpawnTimedDrop2F();
void ArmTimedDrop2F(int slot, int index);
void MoveTimedDrop2F();
void DrawTimedDrop2F();

void SpawnTimedDrop2G();
void ArmTimedDrop2G(int slot, int index);
void MoveTimedDrop2G();
void DrawTimedDrop2G();

void SpawnTimedDrop2H();
void ArmTimedDrop2H(int slot, int index);
void MoveTimedDrop2H();
void DrawTimedDrop2H();

void SpawnTimedDrop2I();
void ArmTimedDrop2I(int slot, int index);
void MoveTimedDrop2I();
void DrawTimedDrop2I();
