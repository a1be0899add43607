#pragma once

#include "game/stages/wave_programme.h"

// Stage 3's enemies: small-enemy slots 0 to 10 and 15 to 20, mid enemies in
// slots 2 and 3. The stage frame calls them where stage 2 calls its own:
//   UpdatePowerCapsule, MovePowerCapsule, RunStage3CapsuleWindows;
//   RunStage3MidEnemyWaves; (the mid enemies' shot pools 2 and 3);
//   MoveAndDrawStage3SmallEnemies; MoveAndDrawStage3MidEnemies;
//   RunStage3SmallEnemyWaves; DrawAndMoveStage3EnemyCoins, DrawStage3Coins,
//   MoveStage3Coins.
extern const SmallEnemyWave Stage3SmallEnemyWaves[20];
extern const CapsuleWindow Stage3CapsuleWindows[5];
extern const MidEnemyWave Stage3MidEnemyWave;

void RunStage3CapsuleWindows();
void RunStage3MidEnemyWaves();
void MoveAndDrawStage3SmallEnemies();
void MoveAndDrawStage3MidEnemies();
void RunStage3SmallEnemyWaves();
void DrawAndMoveStage3EnemyCoins();
