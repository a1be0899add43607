/*
 * Runs one frame of stage 3 in stage 2's order up to the collision pass, with background 3,
 * mid-enemy shot pools 2 and 3 and boss 3. The ship, the bombs and the collisions are updated
 * after the present, so their changes show on the next frame.
 */
#include <iterator>

#include "engine/state/callable.h"
#include "game/backgrounds/backgrounds.h"
#include "game/bosses/bosses.h"
#include "game/collision/collision_pass.h"
#include "game/effects/sparks.h"
#include "game/enemies/enemy_coins.h"
#include "game/enemies/power_capsule.h"
#include "game/player/player_ship.h"
#include "game/stages/attack_script.h"
#include "game/stages/stage3/waves.h"
#include "game/stages/stage_frame.h"
#include "game/stages/stage_kinds.h"
#include "game/stages/stage_scenes.h"
#include "game/weapons/bombs.h"
#include "game/weapons/shot_drawing.h"
#include "projectiles/enemy_shots/enemy_shots.h"
#include "projectiles/shared/boss_state.h"

namespace {

// StageClock gains 16 per second, the slowest of the three stages.
constexpr float Stage3ClockRate = 16.0f;

// The boss flies from clock 600, while small-enemy rows up to 650 are still open, and attacks once
// its hit points are below 780 and above 0.
const BossPhase Stage3Boss = {
    Boss3, MoveBoss3, DrawBoss3, UpdateStage3Clear, RunBoss3AttackScript,
    600.0f, 11100.0f,    // flies while the clock is strictly between these
    0.0f, 780.0f,        // attacks while its hit points are strictly between these
    11000.0f, 11100.0f,  // ended by force while the clock is between these, inclusive
};

}  // namespace

void UpdateStage3Scene() {
  if (StagePaused()) return;
  StartStageFrame(Stage3ClockRate);

  DrawBackground3();
  DrawPlayerBombs();
  UpdatePowerCapsule();
  MovePowerCapsule();
  RunStage3CapsuleWindows();
  RunStage3MidEnemyWaves();
  // Shot pools 2 and 3 are each moved before they are drawn, as stage 2 does with pools 0 and 1.
  MoveMidEnemyShot(2);
  DrawMidEnemyShot(2, 1);
  MoveMidEnemyShot(3);
  DrawMidEnemyShot(3, 1);
  RunBossPhase(Stage3Boss);
  DrawPlayerShots();
  MoveAndDrawStage3SmallEnemies();
  MoveAndDrawStage3MidEnemies();
  RunStage3SmallEnemyWaves();
  UpdatePlayerShip();
  DrawAndMoveStage3EnemyCoins();
  DrawStage3Coins();
  MoveStage3Coins();
  RunProjectileKinds(Stage3Kinds, static_cast<int>(std::size(Stage3Kinds)));
  RunSmallEnemyShotPools();
  RunBigEnemyLineShotPools();
  DrawStage3DebrisA();
  MoveStage3DebrisA();
  DrawStage3DebrisB();
  MoveStage3DebrisB();
  DrawBoss3Sparks();
  MoveBoss3Sparks();
  PresentStageFrame();

  // Movement runs from the first frame here, with no hold like stage 1's.
  UpdatePlayerMovement();
  UpdatePlayerBombs();
  RunCollisionPass();
}

// Registers only the frame function of this stage.
REGISTER_CALLABLES(Stage3Scene, CALLABLE(UpdateStage3Scene))
