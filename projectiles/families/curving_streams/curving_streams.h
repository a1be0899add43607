#pragma once

#include "projectiles/core/kind_table.h"
#include "projectiles/core/records.h"

// The curving streams: their pools, their pool reset and every kind's own
// functions, one kind per row of curving_stream_kinds.inc.
#define STATE_LIST "projectiles/families/curving_streams/curving_stream_state.inc"
#include "engine/state/declare_list.h"

// Every pool of the family as the pool reset leaves it.
void ResetCurvingStreamPools();

void SpawnCurvingStream3A();
void ArmCurvingStream3A(int k);
void MoveCurvingStream3A();
void DrawCurvingStream3A();

void SpawnCurvingStream3B();
void ArmCurvingStream3B(int k);
void MoveCurvingStream3B();
void DrawCurvingStream3B();

void SpawnCurvingStream3C();
void ArmCurvingStream3C(int k);
void MoveCurvingStream3C();
void DrawCurvingStream3C();

void SpawnCurvingStream3D();
void ArmCurvingStream3D(int k);
void MoveCurvingStream3D();
void DrawCurvingStream3D();

void SpawnCurvingStream3E();
void ArmCurvingStream3E(int k);
void MoveCurvingStream3E();
void DrawCurvingStream3E();

void SpawnCurvingStream3F();
void ArmCurvingStream3F(int k);
void MoveCurvingStream3F();
void DrawCurvingStream3F();
