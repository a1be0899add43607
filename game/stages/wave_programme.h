#pragma once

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
