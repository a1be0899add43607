#pragma once

#include "projectiles/core/kind_table.h"
#include "projectiles/core/records.h"

// The curving streams, one kind per row of curving_stream_kinds.inc. The row
// CURVING_STREAM(CurvingStream3A, RayShotRecord, 50, CLOCK, SPAWN_ARM_MOVE_DRAW, ...)
// gives RayShotRecord CurvingStream3APool[50], int CurvingStream3AClock and, as its roles name them,
//   void SpawnCurvingStream3A();
//   void ArmCurvingStream3A(int k);
//   void MoveCurvingStream3A();
//   void DrawCurvingStream3A();
#define CURVING_STREAM(...) KIND_DECLARATIONS((int k), __VA_ARGS__)
#include "projectiles/families/curving_streams/curving_stream_kinds.inc"
#undef CURVING_STREAM

// Every pool of the family as the pool reset leaves it.
void ResetCurvingStreamPools();
