#pragma once

#include "projectiles/core/kind_table.h"
#include "projectiles/core/records.h"

// The rotating streams, one kind per row of rotating_stream_kinds.inc. The row
// ROTATING_STREAM(RotatingStream1G, FanShotRecord, 36, CLOCK, SPAWN_ARM_MOVE_DRAW, ...)
// gives FanShotRecord RotatingStream1GPool[36], int RotatingStream1GClock and, as its roles name them,
//   void SpawnRotatingStream1G();
//   void ArmRotatingStream1G(int slot, int step);
//   void MoveRotatingStream1G();
//   void DrawRotatingStream1G();
#define ROTATING_STREAM(...) KIND_DECLARATIONS((int slot, int step), __VA_ARGS__)
#include "projectiles/families/rotating_streams/rotating_stream_kinds.inc"
#undef ROTATING_STREAM

// Every pool of the family as the pool reset leaves it.
void ResetRotatingStreamPools();
