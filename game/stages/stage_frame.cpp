/*
 * Holds the steps that every stage frame shares, in the order each stage calls them. StagePaused
 * gates the frame and handles the continue key, and StartStageFrame clears the screen and advances
 * StageClock. The boss phase and the pool loops then move and draw, and PresentStageFrame finishes
 * with the present. StageClock, Paused and the ship's globals are the state these steps share.
 */
#include "game/stages/stage_frame.h"

#include <iterator>

#include "engine/app_frame.h"
#include "engine/ox_draw.h"
#include "engine/ox_system.h"
#include "game/ending/score_panel.h"
#include "game/player/player_ship.h"
#include "game/player/player_state.h"
#include "game/scenes/scene_switch.h"
#include "game/session/session_state.h"
#include "game/stages/stage_scenes.h"
#include "game/weapons/laser.h"
#include "projectiles/enemy_shots/enemy_shots.h"
#include "projectiles/shared/ship_state.h"

namespace {

constexpr int KeyY = 'Y';
constexpr int ContinueStock = 111;

// The pool index goes to both the move call and the draw call; the style goes only to the draw
// call.
struct ShotPoolCall {
  int index;
  int style;
};

// Each table is walked in its listed order, so a row's place in the table decides what is drawn
// over what within that pool kind.
constexpr ShotPoolCall SmallEnemyAimedShots[] = {
    {0, 0}, {1, 1}, {2, 1}, {3, 0}, {4, 0}, {5, 0}, {6, 0}, {7, 1}, {8, 1},
};
constexpr ShotPoolCall SmallEnemyLineShots[] = {
    {1, 0}, {2, 0}, {3, 1}, {4, 1}, {7, 0}, {8, 0},
};
// Uses the small-enemy line-shot functions, only with indices 15 to 20.
constexpr ShotPoolCall BigEnemyLineShots[] = {
    {15, 1}, {16, 1}, {17, 1}, {18, 1}, {19, 0}, {20, 0},
};

// Y works only while the prompt is up, not while the game is merely paused
// by S. The high score is kept.
void CheckContinueKey() {
  // All three tests must pass. A pause without the prompt ignores Y, and any other key leaves both
  // flags set, so the frame stays paused.
  if (GameOverShown != 1 || Paused != 1 || LastKey != KeyY) return;
  Paused = 0;
  GameOverShown = 0;
  PlayerStock = ContinueStock;
  Score = 0;
  PlayerInvincible = 1;
  PlayerAlive = 1;
}

// Both ends are strict, so a value equal to from or to counts as outside.
bool InsideOpen(float value, float from, float to) { return from < value && value < to; }

}  // namespace

bool StagePaused() {
  if (Paused == 0) return false;
  // A Y press clears Paused here, yet true is still returned, so play resumes only on the next
  // frame.
  CheckContinueKey();
  return true;
}

void StartStageFrame(float rate) {
  oxDraw::ClearScreen();
  // The advance scales with FrameDelta: with rate 2 and FrameDelta 0.5, StageClock gains 1.
  StageClock += rate * FrameDelta;
}

void RunBossPhase(const BossPhase& phase) {
  if (InsideOpen(StageClock, phase.phaseFrom, phase.phaseTo)) {
    phase.move();
    phase.draw();
  }
  // A boss whose HitPoints equal bandFrom or bandTo exactly does not attack.
  if (InsideOpen(StageClock, phase.phaseFrom, phase.phaseTo) &&
      InsideOpen(phase.boss.HitPoints, phase.bandFrom, phase.bandTo)) {
    phase.attack();
  }
  // With a phase of 10 to 100 and a forced end of 95 to 100, a clock of 95 zeroes the hit points
  // and calls clear. A clock of exactly 100 fails the open phase test, so nothing happens.
  if (InsideOpen(StageClock, phase.phaseFrom, phase.phaseTo) && phase.forcedEndFrom <= StageClock &&
      StageClock <= phase.forcedEndTo) {
    phase.boss.HitPoints = 0.0f;
    phase.clear();
  }
}

void RunProjectileKinds(const KindCall* kinds, int count) {
  for (int i = 0; i < count; ++i) {
    // Moving before drawing means each kind is drawn at this frame's position.
    kinds[i].move();
    kinds[i].draw();
  }
}

void RunSmallEnemyShotPools() {
  for (const ShotPoolCall& shot : SmallEnemyAimedShots) {
    MoveSmallEnemyAimedShot(shot.index);
    DrawSmallEnemyAimedShot(shot.index, shot.style);
  }
  for (const ShotPoolCall& line : SmallEnemyLineShots) {
    MoveSmallEnemyLineShot(line.index);
    DrawSmallEnemyLineShot(line.index, line.style);
  }
}

void RunBigEnemyLineShotPools() {
  for (const ShotPoolCall& line : BigEnemyLineShots) {
    MoveSmallEnemyLineShot(line.index);
    DrawSmallEnemyLineShot(line.index, line.style);
  }
}

void PresentStageFrame() {
  // The laser is drawn first, so the panel and the prompt cover it; the VSync wait is set before
  // the present.
  UpdatePlayerLaser();
  DrawScorePanel();
  ShowContinuePrompt();
  oxDraw::SetVSyncWait(1);
  oxDraw::Present();
}

void CheckStageExit() {
  // Runs after the present, so the frame that switches scenes has already been shown.
  if (oxSystem::IsWaitOver(1)) SwitchScene(SceneTitle);
}
