/*
 * Runs one frame of stage 2. After the pause check it steps the clock, then draws and moves each
 * layer of the stage in a fixed order and presents. Only after the present does it move the ship
 * and bombs and run the collisions, so those changes show on the next frame.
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
#include "game/stages/stage2/waves.h"
#include "game/stages/stage_frame.h"
#include "game/stages/stage_kinds.h"
#include "game/stages/stage_scenes.h"
#include "game/weapons/bombs.h"
#include "game/weapons/shot_drawing.h"
#include "projectiles/enemy_shots/enemy_shots.h"
#include "projectiles/shared/boss_state.h"

namespace {

// StageClock gains 18 per second here, against 20 in stage 1.
constexpr float Stage2ClockRate = 18.0f;

// The boss flies from clock 350, while the last small-enemy rows are still open, and attacks once
// its hit points are below 980 and above 0.
const BossPhase Stage2Boss = {
    Boss2, MoveBoss2, DrawBoss2, UpdateStage2Clear, RunBoss2AttackScript,
    350.0f, 11100.0f,    // flies while the clock is strictly between these
    0.0f, 980.0f,        // attacks while its hit points are strictly between these
    11000.0f, 11100.0f,  // ended by force while the clock is between these, inclusive
};

}  // namespace

void UpdateStage2Scene() {
  if (StagePaused()) return;
  StartStageFrame(Stage2ClockRate);

  DrawBackground2();
  DrawPlayerBombs();
  UpdatePowerCapsule();
  MovePowerCapsule();
  RunStage2CapsuleWindows();
  RunStage2MidEnemyWaves();
  // Shot pools 0 and 1 go with the two mid-enemy slots; each pool is moved before it is drawn.
  MoveMidEnemyShot(0);
  DrawMidEnemyShot(0, 1);
  MoveMidEnemyShot(1);
  DrawMidEnemyShot(1, 1);
  RunBossPhase(Stage2Boss);
  DrawPlayerShots();
  MoveAndDrawStage2SmallEnemies();
  MoveAndDrawStage2MidEnemies();
  RunStage2SmallEnemyWaves();
  UpdatePlayerShip();
  DrawAndMoveStage2EnemyCoins();
  DrawStage2Coins();
  MoveStage2Coins();
  RunProjectileKinds(Stage2Kinds, static_cast<int>(std::size(Stage2Kinds)));
  RunSmallEnemyShotPools();
  RunBigEnemyLineShotPools();
  DrawStage2DebrisA();
  MoveStage2DebrisA();
  DrawStage2DebrisB();
  MoveStage2DebrisB();
  DrawBoss2Sparks();
  MoveBoss2Sparks();
  PresentStageFrame();

  // The ship may move from the first frame, since only stage 1 holds it until clock 150.
  UpdatePlayerMovement();
  UpdatePlayerBombs();
  RunCollisionPass();
  CheckStageExit();
}

// Only the frame function is registered here; CheckStageExit is registered with stage 1.
REGISTER_CALLABLES(Stage2Scene, CALLABLE(UpdateStage2Scene))
