#pragma once

#include "game/stages/wave_programme.h"

// Stage 3's enemies: small-enemy slots 0 to 10 and 15 to 20, mid enemies in
// slots 2 and 3. The stage frame calls them where stage 2 calls its own:
//   UpdatePowerCapsule, MovePowerCapsule, RunStage3CapsuleWindows;
//   RunStage3MidEnemyWaves; (the mid enemies' shot pools 2 and 3);
//   MoveAndDrawStage3SmallEnemies; MoveAndDrawStage3MidEnemies;
//   RunStage3SmallEnemyWaves; DrawAndMoveStage3EnemyCoins, DrawStage3Coins,
//   MoveStage3Coins.
STAGE_WAVE_DECLARATIONS_WITH_MID_ENEMIES(Stage3)
