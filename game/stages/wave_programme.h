#pragma once

#include <iterator>

#include "engine/state/callable.h"

// A stage's enemy programme on StageClock: which small-enemy slot is spawned
// in which window and which of its shots it fires there, the mid enemies'
// window, and the power-capsule windows. Each stage keeps its own tables
// (stageN/waves.cpp); the algorithms that run them are here. The programme
// keeps no state: an open window calls its functions on every frame, and they
// do nothing while their slot is busy.

enum class Fires { None, Aimed, AimedAndLine };

// Spawned inside the open interval lower < StageClock < upper with size w x h.
struct SmallEnemyWave {
  int slot;
  int w, h;
  float lower, upper;
  Fires fires;
};

// How the stage moves and draws a slot every frame: its pattern, body kind
// and the size its off-screen test uses.
struct SmallEnemyFlight {
  int slot;
  int pattern;
  int kind;
  int w, h;
};

// Open while lower <= StageClock <= upper.
struct CapsuleWindow {
  float lower, upper;
};

// The two mid enemies of a stage: slot a enters as type 1, slot b as type 2.
struct MidEnemyWave {
  float lower, upper;  // open interval
  int a, b;
  int kind;            // body drawn for both
};

// In table order, for each open row: the spawn, then its aimed shot, then its
// line.
void RunSmallEnemyWaves(const SmallEnemyWave* table, int count);
void RunCapsuleWindows(const CapsuleWindow* table, int count);
// MoveSmallEnemy then DrawSmallEnemy for each slot, in table order.
void MoveAndDrawSmallEnemies(const SmallEnemyFlight* table, int count);
// DrawEnemyCoin then MoveEnemyCoin for the same slots, in the same order.
void DrawAndMoveEnemyCoins(const SmallEnemyFlight* table, int count);
// Inside the mid enemies' window: spawn and shot timers of a, then of b, then
// the smoke of a and b.
void RunMidEnemyWave(const MidEnemyWave& wave);
// Every frame: the smoke of a and b, then a and b themselves.
void MoveAndDrawMidEnemies(const MidEnemyWave& wave);

// The slots and per-frame arguments of the small enemies: one table for
// stage 1, one that stages 2 and 3 share.
extern const SmallEnemyFlight Stage1SmallEnemyFlights[15];
extern const SmallEnemyFlight LaterStageSmallEnemyFlights[17];

// A stage's entry points, which its frame calls where its order puts them,
// come from one row at the end of its waves.cpp that names the stage's
// tables:
//   STAGE_WAVES(Stage1, smallEnemyWaves, flights, capsuleWindows)
// defines, and registers as callables,
//   void RunStage1SmallEnemyWaves();       RunSmallEnemyWaves over smallEnemyWaves
//   void RunStage1CapsuleWindows();        RunCapsuleWindows over capsuleWindows
//   void MoveAndDrawStage1SmallEnemies();  MoveAndDrawSmallEnemies over flights
//   void DrawAndMoveStage1EnemyCoins();    DrawAndMoveEnemyCoins over flights
// and STAGE_WAVES_WITH_MID_ENEMIES(Stage2, ..., midEnemyWave) these and
//   void RunStage2MidEnemyWaves();         RunMidEnemyWave over midEnemyWave
//   void MoveAndDrawStage2MidEnemies();    MoveAndDrawMidEnemies over midEnemyWave
// The stage's waves.h declares them with STAGE_WAVE_DECLARATIONS(Stage1) or
// STAGE_WAVE_DECLARATIONS_WITH_MID_ENEMIES(Stage2).
#define STAGE_WAVE_DECLARATIONS(stage)     \
  void Run##stage##SmallEnemyWaves();      \
  void Run##stage##CapsuleWindows();       \
  void MoveAndDraw##stage##SmallEnemies(); \
  void DrawAndMove##stage##EnemyCoins();
#define STAGE_WAVE_DECLARATIONS_WITH_MID_ENEMIES(stage) \
  STAGE_WAVE_DECLARATIONS(stage)                        \
  void Run##stage##MidEnemyWaves();                     \
  void MoveAndDraw##stage##MidEnemies();

#define STAGE_WAVE_COUNT(table) static_cast<int>(std::size(table))
#define STAGE_WAVES(stage, smallEnemyWaves, flights, capsuleWindows)                                             \
  void Run##stage##SmallEnemyWaves() { RunSmallEnemyWaves(smallEnemyWaves, STAGE_WAVE_COUNT(smallEnemyWaves)); } \
  void Run##stage##CapsuleWindows() { RunCapsuleWindows(capsuleWindows, STAGE_WAVE_COUNT(capsuleWindows)); }     \
  void MoveAndDraw##stage##SmallEnemies() { MoveAndDrawSmallEnemies(flights, STAGE_WAVE_COUNT(flights)); }       \
  void DrawAndMove##stage##EnemyCoins() { DrawAndMoveEnemyCoins(flights, STAGE_WAVE_COUNT(flights)); }           \
  REGISTER_CALLABLES(stage##Waves, CALLABLE(Run##stage##SmallEnemyWaves), CALLABLE(Run##stage##CapsuleWindows),  \
                     CALLABLE(MoveAndDraw##stage##SmallEnemies), CALLABLE(DrawAndMove##stage##EnemyCoins))
#define STAGE_WAVES_WITH_MID_ENEMIES(stage, smallEnemyWaves, flights, capsuleWindows, midEnemyWave) \
  STAGE_WAVES(stage, smallEnemyWaves, flights, capsuleWindows)                                      \
  void Run##stage##MidEnemyWaves() { RunMidEnemyWave(midEnemyWave); }                               \
  void MoveAndDraw##stage##MidEnemies() { MoveAndDrawMidEnemies(midEnemyWave); }                    \
  REGISTER_CALLABLES(stage##MidEnemies, CALLABLE(Run##stage##MidEnemyWaves),                        \
                     CALLABLE(MoveAndDraw##stage##MidEnemies))
