#pragma once

#include "game/stages/wave_programme.h"

// Stage 1's enemies: slots 0 to 14 of small enemies, no mid enemies. The
// stage frame calls, in its order:
//   MoveAndDrawStage1SmallEnemies, RunStage1SmallEnemyWaves;
//   UpdatePowerCapsule, MovePowerCapsule, RunStage1CapsuleWindows;
//   DrawAndMoveStage1EnemyCoins; DrawStage1Coins, MoveStage1Coins.
STAGE_WAVE_DECLARATIONS(Stage1)
