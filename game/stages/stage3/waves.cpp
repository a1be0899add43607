#include "game/stages/stage3/waves.h"

namespace {

// Slots 5 to 10 have a second, later row: once the first window has closed,
// the same slot comes back with it.
const SmallEnemyWave Stage3SmallEnemyWaves[] = {
    {5, 80, 80, 80, 150, Fires::Aimed},
    {6, 80, 80, 90, 160, Fires::Aimed},
    {7, 80, 80, 100, 180, Fires::AimedAndLine},
    {8, 80, 80, 105, 180, Fires::AimedAndLine},
    {9, 80, 80, 120, 200, Fires::AimedAndLine},
    {10, 80, 80, 130, 200, Fires::AimedAndLine},
    {15, 240, 300, 180, 450, Fires::AimedAndLine},
    {16, 240, 300, 180, 450, Fires::AimedAndLine},
    {17, 240, 300, 240, 550, Fires::AimedAndLine},
    {18, 240, 300, 260, 550, Fires::AimedAndLine},
    {19, 240, 440, 280, 550, Fires::AimedAndLine},
    {20, 240, 440, 300, 620, Fires::AimedAndLine},
    {0, 80, 80, 300, 620, Fires::Aimed},
    {1, 80, 80, 300, 600, Fires::Aimed},
    {5, 80, 80, 300, 550, Fires::Aimed},
    {6, 80, 80, 300, 550, Fires::Aimed},
    {7, 80, 80, 400, 600, Fires::AimedAndLine},
    {8, 80, 80, 400, 600, Fires::AimedAndLine},
    {9, 80, 80, 400, 650, Fires::AimedAndLine},
    {10, 80, 80, 400, 650, Fires::AimedAndLine},
};

const CapsuleWindow Stage3CapsuleWindows[] = {{100, 150}, {300, 350}, {500, 550}, {800, 850}, {1000, 1050}};

// The window closes only with the stage's forced end.
const MidEnemyWave Stage3MidEnemyWave = {750, 11100, 2, 3, 2};

}  // namespace

// The functions the stage frame calls over these tables (wave_programme.h).
STAGE_WAVES_WITH_MID_ENEMIES(Stage3, Stage3SmallEnemyWaves, LaterStageSmallEnemyFlights, Stage3CapsuleWindows,
                             Stage3MidEnemyWave)
