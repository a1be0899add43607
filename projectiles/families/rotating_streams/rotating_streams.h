#pragma once

#include "projectiles/core/kind_table.h"
#include "projectiles/core/records.h"

// The rotating streams: their pools, their pool reset and every kind's own
// functions, one kind per row of rotating_stream_kinds.inc.
#define STATE_LIST "projectiles/families/rotating_streams/rotating_stream_state.inc"
#include "engine/state/declare_list.h"

// Every pool of the family as the pool reset leaves it.
void ResetRotatingStreamPools();

void MoveRotatingStream1A();
void DrawRotatingStream1A();

void MoveRotatingStream1B();
void DrawRotatingStream1B();

void MoveRotatingStream1C();
void DrawRotatingStream1C();

void MoveRotatingStream1D();
void DrawRotatingStream1D();

void MoveRotatingStream1E();
void DrawRotatingStream1E();

void MoveRotatingStream1F();
void DrawRotatingStream1F();

void SpawnRotatingStream1G();
void ArmRotatingStream1G(int slot, int step);
void MoveRotatingStream1G();
void DrawRotatingStream1G();

void SpawnRotatingStream1H();
void ArmRotatingStream1H(int slot, int step);
void MoveRotatingStream1H();
void DrawRotatingStream1H();

void SpawnRotatingStream1I();
void ArmRotatingStream1I(int slot, int step);
void MoveRotatingStream1I();
void DrawRotatingStream1I();

void SpawnRotatingStream1J();
void ArmRotatingStream1J(int slot, int step);
void MoveRotatingStream1J();
void DrawRotatingStream1J();

void SpawnRotatingStream1K();
void ArmRotatingStream1K(int slot, int step);
void MoveRotatingStream1K();
void DrawRotatingStream1K();

void SpawnRotatingStream1L();
void ArmRotatingStream1L(int slot, int step);
void MoveRotatingStream1L();
void DrawRotatingStream1L();
