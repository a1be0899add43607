#pragma once

#include "projectiles/core/kind_table.h"
#include "projectiles/core/records.h"

// The aimed lines: their pools, their pool reset and every kind's own
// functions, one kind per row of aimed_line_kinds.inc.
#define STATE_LIST "projectiles/families/aimed_lines/aimed_line_state.inc"
#include "engine/state/declare_list.h"

// Every pool of the family as the pool reset leaves it.
void ResetAimedLinePools();

void SpawnAimedLine1A();
void MoveAimedLine1A();
void DrawAimedLine1A();

void SpawnAimedLine1B();
void MoveAimedLine1B();
void DrawAimedLine1B();

void SpawnAimedLine1C();
void MoveAimedLine1C();
void DrawAimedLine1C();

void SpawnAimedLine1D();
void MoveAimedLine1D();
void DrawAimedLine1D();

void SpawnAimedLine1E();
void MoveAimedLine1E();
void DrawAimedLine1E();

void SpawnAimedLine1F();
void MoveAimedLine1F();
void DrawAimedLine1F();

void SpawnAimedLine1G();
void MoveAimedLine1G();
void DrawAimedLine1G();

void SpawnAimedLine1H();
void MoveAimedLine1H();
void DrawAimedLine1H();

void SpawnAimedLine1I();
void MoveAimedLine1I();
void DrawAimedLine1I();

void SpawnAimedLine1J();
void MoveAimedLine1J();
void DrawAimedLine1J();

void SpawnAimedLine2A();
void MoveAimedLine2A();
void DrawAimedLine2A();

void SpawnAimedLine2B();
void MoveAimedLine2B();
void DrawAimedLine2B();

void SpawnAimedLine2C();
void MoveAimedLine2C();
void DrawAimedLine2C();

void SpawnAimedLine2D();
void MoveAimedLine2D();
void DrawAimedLine2D();

void SpawnAimedLine2E();
void MoveAimedLine2E();
void DrawAimedLine2E();

void SpawnAimedLine2F();
void MoveAimedLine2F();
void DrawAimedLine2F();

void SpawnAimedLine2G();
void MoveAimedLine2G();
void DrawAimedLine2G();

void SpawnAimedLine2H();
void MoveAimedLine2H();
void DrawAimedLine2H();

void SpawnAimedLine2I();
void MoveAimedLine2I();
void DrawAimedLine2I();

void SpawnAimedLine2J();
void MoveAimedLine2J();
void DrawAimedLine2J();

void SpawnAimedLine2K();
void MoveAimedLine2K();
void DrawAimedLine2K();

void SpawnAimedLine2L();
void MoveAimedLine2L();
void DrawAimedLine2L();

void SpawnAimedLine3A();
void MoveAimedLine3A();
void DrawAimedLine3A();

void MoveAimedLine3B();
void DrawAimedLine3B();

void MoveAimedLine3C();
void DrawAimedLine3C();

void MoveAimedLine3D();
void DrawAimedLine3D();

void MoveAimedLine3E();
void DrawAimedLine3E();

void MoveAimedLine3F();
void DrawAimedLine3F();

void SpawnAimedLine3G();
void MoveAimedLine3G();
void DrawAimedLine3G();

void SpawnAimedLine3H();
void MoveAimedLine3H();
void DrawAimedLine3H();

void SpawnAimedLine3I();
void MoveAimedLine3I();
void DrawAimedLine3I();

void SpawnAimedLine3J();
void MoveAimedLine3J();
void DrawAimedLine3J();

void SpawnAimedLine3K();
void MoveAimedLine3K();
void DrawAimedLine3K();

void MoveAimedLine3L();
void DrawAimedLine3L();

void SpawnAimedLine3M();
void MoveAimedLine3M();
void DrawAimedLine3M();

void SpawnAimedLine3N();
void MoveAimedLine3N();
void DrawAimedLine3N();

void MoveAimedLine3O();
void DrawAimedLine3O();

void MoveAimedLine3P();
void DrawAimedLine3P();

void MoveAimedLine3Q();
void DrawAimedLine3Q();

void MoveAimedLine3R();
void DrawAimedLine3R();

void SpawnAimedLine3S();
void MoveAimedLine3S();
void DrawAimedLine3S();

void SpawnAimedLine3T();
void MoveAimedLine3T();
void DrawAimedLine3T();

void SpawnAimedLine3U();
void MoveAimedLine3U();
void DrawAimedLine3U();

void SpawnAimedLine3V();
void MoveAimedLine3V();
void DrawAimedLine3V();

void SpawnAimedLine3W();
void MoveAimedLine3W();
void DrawAimedLine3W();

void SpawnAimedLine3X();
void MoveAimedLine3X();
void DrawAimedLine3X();

void SpawnAimedLine3Y();
void MoveAimedLine3Y();
void DrawAimedLine3Y();

void SpawnAimedLine3Z();
void MoveAimedLine3Z();
void DrawAimedLine3Z();

void SpawnAimedLine3AA();
void MoveAimedLine3AA();
void DrawAimedLine3AA();

void SpawnAimedLine3AB();
void MoveAimedLine3AB();
void DrawAimedLine3AB();

void SpawnAimedLine3AC();
void MoveAimedLine3AC();
void DrawAimedLine3AC();

void SpawnAimedLine3AD();
void MoveAimedLine3AD();
void DrawAimedLine3AD();
