#include "game/stages/stage1/waves.h"

namespace {

// Slots 9 and 10 fly their first window without firing; the last windows
// overlap the boss's entry at 1460.
const SmallEnemyWave Stage1SmallEnemyWaves[] = {
    {9, 80, 80, 120, 700, Fires::None},
    {10, 80, 80, 120, 700, Fires::None},
    {0, 80, 80, 250, 500, Fires::Aimed},
    {1, 80, 80, 300, 600, Fires::AimedAndLine},
    {2, 80, 80, 350, 600, Fires::AimedAndLine},
    {3, 80, 80, 600, 900, Fires::AimedAndLine},
    {4, 80, 80, 700, 900, Fires::AimedAndLine},
    {5, 80, 80, 800, 1200, Fires::Aimed},
    {6, 80, 80, 900, 1250, Fires::Aimed},
    {7, 80, 80, 1050, 1200, Fires::AimedAndLine},
    {8, 80, 80, 1050, 1200, Fires::AimedAndLine},
    {9, 80, 80, 1200, 1300, Fires::AimedAndLine},
    {10, 80, 80, 1300, 1400, Fires::AimedAndLine},
    {11, 80, 80, 1300, 1450, Fires::Aimed},
    {12, 80, 80, 1300, 1450, Fires::Aimed},
    {13, 80, 80, 1350, 1500, Fires::AimedAndLine},
    {14, 80, 80, 1350, 1500, Fires::AimedAndLine},
};

const CapsuleWindow Stage1CapsuleWindows[] = {{500, 550}, {800, 850}, {950, 1000}};

}  // namespace

// The functions the stage frame calls over these tables (wave_programme.h).
STAGE_WAVES(Stage1, Stage1SmallEnemyWaves, Stage1SmallEnemyFlights, Stage1CapsuleWindows)
