#pragma once

#include "game/enemies/enemy_coins.h"
#include "game/enemies/power_capsule.h"
#include "game/stages/stage1/waves.h"
#include "game/stages/stage2/waves.h"
#include "game/stages/stage3/waves.h"

// The enemies' steps of each stage frame, in the frame's own order and with
// nothing else (no boss, no shots, no collision pass), for the tests and
// benchmarks that run an enemy programme by itself.

inline void Stage1EnemyProgramme() {
  MoveAndDrawStage1SmallEnemies();
  RunStage1SmallEnemyWaves();
  UpdatePowerCapsule();
  MovePowerCapsule();
  RunStage1CapsuleWindows();
  DrawAndMoveStage1EnemyCoins();
  DrawStage1Coins();
  MoveStage1Coins();
}

inline void Stage2EnemyProgramme() {
  UpdatePowerCapsule();
  MovePowerCapsule();
  RunStage2CapsuleWindows();
  RunStage2MidEnemyWaves();
  MoveAndDrawStage2SmallEnemies();
  MoveAndDrawStage2MidEnemies();
  RunStage2SmallEnemyWaves();
  DrawAndMoveStage2EnemyCoins();
  DrawStage2Coins();
  MoveStage2Coins();
}

inline void Stage3EnemyProgramme() {
  UpdatePowerCapsule();
  MovePowerCapsule();
  RunStage3CapsuleWindows();
  RunStage3MidEnemyWaves();
  MoveAndDrawStage3SmallEnemies();
  MoveAndDrawStage3MidEnemies();
  RunStage3SmallEnemyWaves();
  DrawAndMoveStage3EnemyCoins();
  DrawStage3Coins();
  MoveStage3Coins();
}
