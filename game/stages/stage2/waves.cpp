#include "game/stages/stage2/waves.h"

namespace {

// The last rows (to 400) overlap the boss's entry at 350.
const SmallEnemyWave Stage2SmallEnemyWaves[] = {
    {5, 80, 80, 80, 150, Fires::Aimed},
    {6, 80, 80, 90, 160, Fires::Aimed},
    {7, 80, 80, 100, 180, Fires::AimedAndLine},
    {8, 80, 80, 105, 180, Fires::AimedAndLine},
    {9, 80, 80, 120, 200, Fires::AimedAndLine},
    {10, 80, 80, 130, 200, Fires::AimedAndLine},
    {15, 240, 300, 180, 250, Fires::AimedAndLine},
    {16, 240, 300, 180, 250, Fires::AimedAndLine},
    {17, 240, 300, 240, 300, Fires::AimedAndLine},
    {18, 240, 300, 240, 300, Fires::AimedAndLine},
    {19, 240, 440, 280, 350, Fires::AimedAndLine},
    {20, 240, 440, 340, 400, Fires::AimedAndLine},
    {0, 80, 80, 300, 400, Fires::Aimed},
    {1, 80, 80, 300, 400, Fires::Aimed},
};

const CapsuleWindow Stage2CapsuleWindows[] = {{300, 350}, {500, 550}, {800, 850}, {1000, 1050}};

// The window closes only with the stage's forced end.
const MidEnemyWave Stage2MidEnemyWave = {550, 11100, 0, 1, 1};

}  // namespace

// The functions the stage frame calls over these tables (wave_programme.h).
STAGE_WAVES_WITH_MID_ENEMIES(Stage2, Stage2SmallEnemyWaves, LaterStageSmallEnemyFlights, Stage2CapsuleWindows,
                             Stage2MidEnemyWave)
