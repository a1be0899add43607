#pragma once

// Fragments thrown from the player's path shots when one of them hits a boss,
// and the debris pools that the stage frames move and draw but nothing fills.
// A stage frame calls each drawer and then its mover.
//
// Every pool the game calls is one row of fragment_pools.inc, which names
// the pool's functions:
//   SPARKS(Boss1Sparks, Boss1SparkPool, Boss1) gives
//     void EmitBoss1Sparks();  void MoveBoss1Sparks();  void DrawBoss1Sparks();
//   SPARKS_EMIT_ONLY(SpareBoss1Sparks, SpareBoss1SparkPool) gives
//     void EmitSpareBoss1Sparks();
//   DEBRIS(Stage1DebrisA, Stage1DebrisPoolA, Boss1) gives
//     void MoveStage1DebrisA();  void DrawStage1DebrisA();
// Emit: up to 3 idle fragments of every path shot's group become active at
// that shot's position, whichever shot made the hit. Move: the fragments
// tremble and sink; below the row's boss's floor (its y + 320 and a random
// part) they are parked.
#define SPARKS(stem, pool, boss) \
  void Emit##stem();             \
  void Move##stem();             \
  void Draw##stem();
#define SPARKS_EMIT_ONLY(stem, pool) void Emit##stem();
#define DEBRIS(stem, pool, boss) \
  void Move##stem();             \
  void Draw##stem();
#include "game/effects/fragment_pools.inc"
#undef SPARKS
#undef SPARKS_EMIT_ONLY
#undef DEBRIS
