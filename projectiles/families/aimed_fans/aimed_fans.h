#pragma once

#include "projectiles/core/kind_table.h"
#include "projectiles/core/records.h"

// The aimed fans: their pools, their pool reset and every kind's own
// functions, one kind per row of aimed_fan_kinds.inc.
#define STATE_LIST "projectiles/families/aimed_fans/aimed_fan_state.inc"
#include "engine/state/declare_list.h"

// Every pool of the family as the pool reset leaves it.
void ResetAimedFanPools();

void SpawnAimedFan1A();
void ArmAimedFan1A(int index, int groupFirst);
void MoveAimedFan1A();
void DrawAimedFan1A();

void SpawnAimedFan1B();
void ArmAimedFan1B(int index, int groupFirst);
void MoveAimedFan1B();
void DrawAimedFan1B();

void SpawnAimedFan1C();
void ArmAimedFan1C(int index, int groupFirst);
void MoveAimedFan1C();
void DrawAimedFan1C();

void SpawnAimedFan1D();
void ArmAimedFan1D(int index, int groupFirst);
void MoveAimedFan1D();
void DrawAimedFan1D();

void SpawnAimedFan2A();
void ArmAimedFan2A(int index, int groupFirst);
void MoveAimedFan2A();
void DrawAimedFan2A();

void SpawnAimedFan2B();
void ArmAimedFan2B(int index, int groupFirst);
void MoveAimedFan2B();
void DrawAimedFan2B();

void SpawnAimedFan2C();
void ArmAimedFan2C(int index, int groupFirst);
void MoveAimedFan2C();
void DrawAimedFan2C();

void SpawnAimedFan2D();
void ArmAimedFan2D(int index, int groupFirst);
void MoveAimedFan2D();
void DrawAimedFan2D();

void SpawnAimedFan2E();
void ArmAimedFan2E(int index, int groupFirst);
void MoveAimedFan2E();
void DrawAimedFan2E();

void SpawnAimedFan2F();
void ArmAimedFan2F(int index, int groupFirst);
void MoveAimedFan2F();
void DrawAimedFan2F();

void SpawnAimedFan2G();
void ArmAimedFan2G(int index, int groupFirst);
void MoveAimedFan2G();
void DrawAimedFan2G();

void SpawnAimedFan3A();
void ArmAimedFan3A(int index, int groupFirst);
void MoveAimedFan3A();
void DrawAimedFan3A();

void SpawnAimedFan3B();
void ArmAimedFan3B(int index, int groupFirst);
void MoveAimedFan3B();
void DrawAimedFan3B();

void SpawnAimedFan3C();
void ArmAimedFan3C(int index, int groupFirst);
void MoveAimedFan3C();
void DrawAimedFan3C();

void SpawnAimedFan3D();
void ArmAimedFan3D(int index, int groupFirst);
void MoveAimedFan3D();
void DrawAimedFan3D();

void SpawnAimedFan3E();
void ArmAimedFan3E(int index, int groupFirst);
void MoveAimedFan3E();
void DrawAimedFan3E();

void SpawnAimedFan3F();
void ArmAimedFan3F(int index, int groupFirst);
void MoveAimedFan3F();
void DrawAimedFan3F();

void SpawnAimedFan3G();
void ArmAimedFan3G(int index, int groupFirst);
void MoveAimedFan3G();
void DrawAimedFan3G();

void SpawnAimedFan3H();
void ArmAimedFan3H(int index, int groupFirst);
void MoveAimedFan3H();
void DrawAimedFan3H();

void SpawnAimedFan3I();
void ArmAimedFan3I(int index, int groupFirst);
void MoveAimedFan3I();
void DrawAimedFan3I();

void SpawnAimedFan3J();
void ArmAimedFan3J(int index, int groupFirst);
void MoveAimedFan3J();
void DrawAimedFan3J();

void SpawnAimedFan3K();
void ArmAimedFan3K(int index, int groupFirst);
void MoveAimedFan3K();
void DrawAimedFan3K();

void SpawnAimedFan3L();
void ArmAimedFan3L(int index, int groupFirst);
void MoveAimedFan3L();
void DrawAimedFan3L();

void SpawnAimedFan3M();
void ArmAimedFan3M(int index, int groupFirst);
void MoveAimedFan3M();
void DrawAimedFan3M();

void SpawnAimedFan3N();
void ArmAimedFan3N(int index, int groupFirst);
void MoveAimedFan3N();
void DrawAimedFan3N();

void SpawnAimedFan3O();
void ArmAimedFan3O(int index, int groupFirst);
void MoveAimedFan3O();
void DrawAimedFan3O();

void SpawnAimedFan3P();
void ArmAimedFan3P(int index, int groupFirst);
void MoveAimedFan3P();
void DrawAimedFan3P();

void SpawnAimedFan3Q();
void ArmAimedFan3Q(int index, int groupFirst);
void MoveAimedFan3Q();
void DrawAimedFan3Q();

void SpawnAimedFan3R();
void ArmAimedFan3R(int index, int groupFirst);
void MoveAimedFan3R();
void DrawAimedFan3R();

void SpawnAimedFan3S();
void ArmAimedFan3S(int index, int groupFirst);
void MoveAimedFan3S();
void DrawAimedFan3S();

void SpawnAimedFan3T();
void ArmAimedFan3T(int index, int groupFirst);
void MoveAimedFan3T();
void DrawAimedFan3T();

void SpawnAimedFan3U();
void ArmAimedFan3U(int index, int groupFirst);
void MoveAimedFan3U();
void DrawAimedFan3U();

void SpawnAimedFan3V();
void ArmAimedFan3V(int index, int groupFirst);
void MoveAimedFan3V();
void DrawAimedFan3V();

void SpawnAimedFan3W();
void ArmAimedFan3W(int index, int groupFirst);
void MoveAimedFan3W();
void DrawAimedFan3W();
