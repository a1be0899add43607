#pragma once

#include "game/stages/wave_programme.h"

// Stage 2's enemies: small-enemy slots 0 to 10 and 15 to 20, mid enemies in
// slots 0 and 1. The stage frame calls, in its order:
//   UpdatePowerCapsule, MovePowerCapsule, RunStage2CapsuleWindows;
//   RunStage2MidEnemyWaves; (the mid enemies' shot pools 0 and 1);
//   MoveAndDrawStage2SmallEnemies; MoveAndDrawStage2MidEnemies;
//   RunStage2SmallEnemyWaves; DrawAndMoveStage2EnemyCoins, DrawStage2Coins,
//   MoveStage2Coins.
extern const SmallEnemyWave Stage2SmallEnemyWaves[14];
extern const CapsuleWindow Stage2CapsuleWindows[4];
extern const MidEnemyWave Stage2MidEnemyWave;

void RunStage2CapsuleWindows();
void RunStage2MidEnemyWaves();
void MoveAndDrawStage2SmallEnemies();
void MoveAndDrawStage2MidEnemies();
void RunStage2SmallEnemyWaves();
void DrawAndMoveStage2EnemyCoins();
