#pragma once

#include "game/stages/wave_programme.h"

// Stage 1's enemies: slots 0 to 14 of small enemies, no mid enemies. The
// stage frame calls, in its order:
//   MoveAndDrawStage1SmallEnemies, RunStage1SmallEnemyWaves;
//   UpdatePowerCapsule, MovePowerCapsule, RunStage1CapsuleWindows;
//   DrawAndMoveStage1EnemyCoins; DrawStage1Coins, MoveStage1Coins.
extern const SmallEnemyWave Stage1SmallEnemyWaves[17];
extern const CapsuleWindow Stage1CapsuleWindows[3];

void MoveAndDrawStage1SmallEnemies();
void RunStage1SmallEnemyWaves();
void RunStage1CapsuleWindows();
void DrawAndMoveStage1EnemyCoins();
