#pragma once

#include "projectiles/core/kind_table.h"
#include "projectiles/core/records.h"

// The timed spreads: their pools, their pool reset and every kind's own
// functions, one kind per row of timed_spread_kinds.inc.
#define STATE_LIST "projectiles/families/timed_spreads/timed_spread_state.inc"
#include "engine/state/declare_list.h"

// Every pool of the family as the pool reset leaves it.
void ResetTimedSpreadPools();

void SpawnTimedSpread1A();
void ArmTimedSpread1A(int index, int groupFirst);
void MoveTimedSpread1A();
void DrawTimedSpread1A();

void SpawnTimedSpread1B();
void ArmTimedSpread1B(int index, int groupFirst);
void MoveTimedSpread1B();
void DrawTimedSpread1B();

void SpawnTimedSpread1C();
void ArmTimedSpread1C(int index, int groupFirst);
void MoveTimedSpread1C();
void DrawTimedSpread1C();

void SpawnTimedSpread1D();
void ArmTimedSpread1D(int index, int groupFirst);
void MoveTimedSpread1D();
void DrawTimedSpread1D();

void SpawnTimedSpread1E();
void ArmTimedSpread1E(int index, int groupFirst);
void MoveTimedSpread1E();
void DrawTimedSpread1E();

void MoveTimedSpread2A();
void DrawTimedSpread2A();

void MoveTimedSpread2B();
void DrawTimedSpread2B();

void MoveTimedSpread2C();
void DrawTimedSpread2C();

void MoveTimedSpread2D();
void DrawTimedSpread2D();

void MoveTimedSpread2E();
void DrawTimedSpread2E();

void MoveTimedSpread2F();
void DrawTimedSpread2F();

void MoveTimedSpread2G();
void DrawTimedSpread2G();

void SpawnTimedSpread2H();
void ArmTimedSpread2H(int index, int groupFirst);
void MoveTimedSpread2H();
void DrawTimedSpread2H();

void SpawnTimedSpread2I();
void ArmTimedSpread2I(int index, int groupFirst);
void MoveTimedSpread2I();
void DrawTimedSpread2I();

void SpawnTimedSpread2J();
void ArmTimedSpread2J(int index, int groupFirst);
void MoveTimedSpread2J();
void DrawTimedSpread2J();

void SpawnTimedSpread2K();
void ArmTimedSpread2K(int index, int groupFirst);
void MoveTimedSpread2K();
void DrawTimedSpread2K();

void SpawnTimedSpread2L();
void ArmTimedSpread2L(int index, int groupFirst);
void MoveTimedSpread2L();
void DrawTimedSpread2L();

void SpawnTimedSpread2M();
void ArmTimedSpread2M(int index, int groupFirst);
void MoveTimedSpread2M();
void DrawTimedSpread2M();

void SpawnTimedSpread2N();
void ArmTimedSpread2N(int index, int groupFirst);
void MoveTimedSpread2N();
void DrawTimedSpread2N();

void SpawnTimedSpread2O();
void ArmTimedSpread2O(int index, int groupFirst);
void MoveTimedSpread2O();
void DrawTimedSpread2O();

void SpawnTimedSpread2P();
void ArmTimedSpread2P(int index, int groupFirst);
void MoveTimedSpread2P();
void DrawTimedSpread2P();

void SpawnTimedSpread3A();
void ArmTimedSpread3A(int index, int groupFirst);
void MoveTimedSpread3A();
void DrawTimedSpread3A();

void SpawnTimedSpread3B();
void ArmTimedSpread3B(int index, int groupFirst);
void MoveTimedSpread3B();
void DrawTimedSpread3B();

void SpawnTimedSpread3C();
void ArmTimedSpread3C(int index, int groupFirst);
void MoveTimedSpread3C();
void DrawTimedSpread3C();

void SpawnTimedSpread3D();
void ArmTimedSpread3D(int index, int groupFirst);
void MoveTimedSpread3D();
void DrawTimedSpread3D();

void MoveTimedSpread3E();
void DrawTimedSpread3E();

void MoveTimedSpread3F();
void DrawTimedSpread3F();

void SpawnTimedSpread3G();
void ArmTimedSpread3G(int index, int groupFirst);
void MoveTimedSpread3G();
void DrawTimedSpread3G();

void SpawnTimedSpread3H();
void ArmTimedSpread3H(int index, int groupFirst);
void MoveTimedSpread3H();
void DrawTimedSpread3H();

void SpawnTimedSpread3I();
void ArmTimedSpread3I(int index, int groupFirst);
void MoveTimedSpread3I();
void DrawTimedSpread3I();

void SpawnTimedSpread3J();
void ArmTimedSpread3J(int index, int groupFirst);
void MoveTimedSpread3J();
void DrawTimedSpread3J();
