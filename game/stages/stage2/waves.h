#pragma once

#include "game/stages/wave_programme.h"

// Stage 2's enemies: small-enemy slots 0 to 10 and 15 to 20, mid enemies in
// slots 0 and 1. The stage frame calls, in its order:
//   UpdatePowerCapsule, MovePowerCapsule, RunStage2CapsuleWindows;
//   RunStage2MidEnemyWaves; (the mid enemies' shot pools 0 and 1);
//   MoveAndDrawStage2SmallEnemies; MoveAndDrawStage2MidEnemies;
//   RunStage2SmallEnemyWaves; DrawAndMoveStage2EnemyCoins, DrawStage2Coins,
//   MoveStage2Coins.
STAGE_WAVE_DECLARATIONS_WITH_MID_ENEMIES(Stage2)
