#include "game/stages/stage1/waves.h"

#include <iterator>

#include "engine/state/callable.h"

// Slots 9 and 10 fly their first window without firing; the last windows
// overlap the boss's entry at 1460.
const SmallEnemyWave Stage1SmallEnemyWaves[17] = {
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

const CapsuleWindow Stage1CapsuleWindows[3] = {{500, 550}, {800, 850}, {950, 1000}};

void MoveAndDrawStage1SmallEnemies() {
  MoveAndDrawSmallEnemies(Stage1SmallEnemyFlights, static_cast<int>(std::size(Stage1SmallEnemyFlights)));
}

void RunStage1SmallEnemyWaves() {
  RunSmallEnemyWaves(Stage1SmallEnemyWaves, static_cast<int>(std::size(Stage1SmallEnemyWaves)));
}

void RunStage1CapsuleWindows() {
  RunCapsuleWindows(Stage1CapsuleWindows, static_cast<int>(std::size(Stage1CapsuleWindows)));
}

void DrawAndMoveStage1EnemyCoins() {
  DrawAndMoveEnemyCoins(Stage1SmallEnemyFlights, static_cast<int>(std::size(Stage1SmallEnemyFlights)));
}

REGISTER_CALLABLES(Stage1Waves, CALLABLE(MoveAndDrawStage1SmallEnemies), CALLABLE(RunStage1SmallEnemyWaves),
                   CALLABLE(RunStage1CapsuleWindows), CALLABLE(DrawAndMoveStage1EnemyCoins))
