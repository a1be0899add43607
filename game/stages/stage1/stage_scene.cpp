#include <iterator>

#include "engine/app_frame.h"
#include "engine/ox_sound.h"
#include "engine/state/callable.h"
#include "game/backgrounds/backgrounds.h"
#include "game/bosses/bosses.h"
#include "game/collision/collision_pass.h"
#include "game/effects/sparks.h"
#include "game/enemies/enemy_coins.h"
#include "game/enemies/power_capsule.h"
#include "game/player/player_ship.h"
#include "game/session/session_state.h"
#include "game/stages/attack_script.h"
#include "game/stages/stage1/waves.h"
#include "game/stages/stage_frame.h"
#include "game/stages/stage_kinds.h"
#include "game/stages/stage_scenes.h"
#include "game/weapons/bombs.h"
#include "game/weapons/shot_drawing.h"
#include "projectiles/shared/boss_state.h"

namespace {

constexpr float Stage1ClockRate = 20.0f;
// For the first 7.5 seconds the ship neither moves nor fires.
constexpr float ShipHeldUntil = 150.0f;
// Far beyond any session; the music starts again on the frame after.
constexpr int SceneFrameCounterLimit = 100999999;

const BossPhase Stage1Boss = {
    Boss1, MoveBoss1, DrawBoss1, UpdateStage1Clear, RunBoss1AttackScript,
    1460.0f, 10100.0f,   // flies while the clock is strictly between these
    0.0f, 1010.0f,       // attacks while its hit points are strictly between these
    10000.0f, 10100.0f,  // ended by force while the clock is between these, inclusive
};

// Only stage 1 starts the music; stages 2 and 3 leave it playing.
void PlayStageMusic() {
  SceneFrameCounter += 1;
  if (SceneFrameCounter == 1) oxSound::PlayMidi("MIDI/QUOLT1.MID", 1);
  if (SceneFrameCounter >= SceneFrameCounterLimit) SceneFrameCounter = 0;
}

}  // namespace

void UpdateStage1Scene() {
  // A new game always starts unpaused; stages 2 and 3 keep the pause.
  if (SceneChanged) {
    Paused = 0;
    GameOverShown = 0;
  }
  if (StagePaused()) return;
  PlayStageMusic();
  StartStageFrame(Stage1ClockRate);

  DrawBackground1();
  DrawStage1Picture();
  DrawPlayerBombs();
  RunBossPhase(Stage1Boss);
  DrawPlayerShots();
  MoveAndDrawStage1SmallEnemies();
  RunStage1SmallEnemyWaves();
  UpdatePowerCapsule();
  MovePowerCapsule();
  RunStage1CapsuleWindows();
  DrawAndMoveStage1EnemyCoins();
  DrawStage1Coins();
  MoveStage1Coins();
  UpdatePlayerShip();
  RunProjectileKinds(Stage1Kinds, static_cast<int>(std::size(Stage1Kinds)));
  RunSmallEnemyShotPools();
  DrawStage1DebrisA();
  MoveStage1DebrisA();
  DrawStage1DebrisB();
  MoveStage1DebrisB();
  DrawBoss1Sparks();
  MoveBoss1Sparks();
  PresentStageFrame();

  if (StageClock >= ShipHeldUntil) UpdatePlayerMovement();
  UpdatePlayerBombs();
  RunCollisionPass();
  CheckStageExit();
}

REGISTER_CALLABLES(Stage1Scene, CALLABLE(UpdateStage1Scene), CALLABLE(CheckStageExit))
