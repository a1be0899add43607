/*
 * Runs each stage's enemy tables against StageClock: small-enemy spawn windows with their shots,
 * power-capsule windows, the per-frame flight tables for movement, drawing and coins, and the pair
 * of mid enemies. Holds the two flight tables that the stages read every frame. The helpers only
 * read StageClock and the tables and then call into the enemy modules.
 */
#include "game/stages/wave_programme.h"

#include "game/enemies/enemy_coins.h"
#include "game/enemies/mid_enemies.h"
#include "game/enemies/power_capsule.h"
#include "game/enemies/small_enemies.h"
#include "game/session/session_state.h"

// Stage 1 moves slots 0 to 14.
const SmallEnemyFlight Stage1SmallEnemyFlights[15] = {
    {0, 1, 1, 80, 80},   {1, 2, 1, 80, 80},   {2, 2, 1, 80, 80},  {3, 3, 2, 80, 80},  {4, 4, 2, 80, 80},
    {5, 5, 0, 80, 80},   {6, 6, 0, 80, 80},   {7, 7, 0, 80, 80},  {8, 8, 0, 80, 80},  {9, 9, 5, 80, 80},
    {10, 10, 6, 80, 80}, {11, 5, 0, 80, 80},  {12, 6, 0, 80, 80}, {13, 7, 4, 80, 80}, {14, 8, 4, 80, 80},
};

// Stages 2 and 3 move slots 0 to 10 and 15 to 20 (slots 2, 3 and 4 are moved
// but never spawned). The big enemies' off-screen test uses a taller h than
// their spawn: 450 for a 300-high spawn, 660 for a 440-high one.
const SmallEnemyFlight LaterStageSmallEnemyFlights[17] = {
    {0, 1, 4, 80, 80},    {1, 2, 4, 80, 80},    {2, 2, 4, 80, 80},    {3, 3, 2, 80, 80},
    {4, 4, 2, 80, 80},    {5, 5, 0, 80, 80},    {6, 6, 0, 80, 80},    {7, 7, 0, 80, 80},
    {8, 8, 0, 80, 80},    {9, 9, 5, 80, 80},    {10, 10, 6, 80, 80},  {15, 0, 7, 240, 450},
    {16, 0, 7, 240, 450}, {17, 3, 9, 240, 450}, {18, 4, 9, 240, 450}, {19, 0, 10, 240, 660},
    {20, 0, 10, 240, 660},
};

namespace {

// InsideOpen excludes both ends and InsideClosed includes them. For a window of 100 to 200, a
// clock of 100 opens a capsule window but not a small-enemy wave.
bool InsideOpen(float lower, float upper) { return lower < StageClock && StageClock < upper; }
bool InsideClosed(float lower, float upper) { return lower <= StageClock && StageClock <= upper; }

}  // namespace

void RunSmallEnemyWaves(const SmallEnemyWave* table, int count) {
  for (int i = 0; i < count; ++i) {
    const SmallEnemyWave& wave = table[i];
    // Rows are tested separately, so two open rows for one slot both call the spawn in the same
    // frame.
    if (!InsideOpen(wave.lower, wave.upper)) continue;
    SpawnSmallEnemy(wave.slot, wave.w, wave.h);
    // The aimed shot fires for both Aimed and AimedAndLine, on every frame the row is open, right
    // after the spawn call.
    if (wave.fires != Fires::None) FireSmallEnemyAimedShot(wave.slot);
    if (wave.fires == Fires::AimedAndLine) FireSmallEnemyLineShot(wave.slot);
  }
}

// Each open window calls the spawn once; it does nothing while a capsule is
// active.
void RunCapsuleWindows(const CapsuleWindow* table, int count) {
  for (int i = 0; i < count; ++i) {
    // There is no early exit, so overlapping windows each call the spawn in the same frame.
    if (InsideClosed(table[i].lower, table[i].upper)) SpawnPowerCapsule();
  }
}

void MoveAndDrawSmallEnemies(const SmallEnemyFlight* table, int count) {
  for (int i = 0; i < count; ++i) {
    const SmallEnemyFlight& flight = table[i];
    // Moves first and draws after, so each enemy is drawn at its new position.
    MoveSmallEnemy(flight.slot, flight.pattern, flight.w, flight.h);
    DrawSmallEnemy(flight.slot, flight.kind);
  }
}

void DrawAndMoveEnemyCoins(const SmallEnemyFlight* table, int count) {
  for (int i = 0; i < count; ++i) {
    // Unlike the enemies, a coin is drawn before it moves, so it appears at last frame's position.
    DrawEnemyCoin(table[i].slot);
    MoveEnemyCoin(table[i].slot);
  }
}

void RunMidEnemyWave(const MidEnemyWave& wave) {
  if (!InsideOpen(wave.lower, wave.upper)) return;
  // Both mid enemies use a fixed 80 x 80 size, and a's shot timers run before b is spawned.
  SpawnMidEnemy(wave.a, 80, 80, 1);
  RunMidEnemyShotTimers(wave.a);
  SpawnMidEnemy(wave.b, 80, 80, 2);
  RunMidEnemyShotTimers(wave.b);
  EmitMidEnemySmoke(wave.a, 80, 80);
  EmitMidEnemySmoke(wave.b, 80, 80);
}

void MoveAndDrawMidEnemies(const MidEnemyWave& wave) {
  // The smoke uses 40 x 40 while the bodies use 80 x 80. Drawing the smoke first puts the bodies
  // over it.
  MoveMidEnemySmoke(wave.a, 40, 40);
  DrawMidEnemySmoke(wave.a);
  MoveMidEnemySmoke(wave.b, 40, 40);
  DrawMidEnemySmoke(wave.b);
  MoveMidEnemy(wave.a, 1, 80, 80);
  DrawMidEnemy(wave.a, wave.kind);
  MoveMidEnemy(wave.b, 2, 80, 80);
  DrawMidEnemy(wave.b, wave.kind);
}
