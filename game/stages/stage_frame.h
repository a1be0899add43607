#pragma once

#include "game/stages/attack_script.h"
#include "projectiles/shared/boss_records.h"

// The pieces the three stage frames share. Each stage's own file lists its
// calls in order; these are the steps that read the same in every stage.

// First thing in a frame. Returns true when the stage is paused: the frame
// then only looks for the continue key and must return at once, drawing,
// moving and presenting nothing.
bool StagePaused();

// Clears the back buffer and advances StageClock by rate per second.
void StartStageFrame(float rate);

// A stage's boss: the open interval of StageClock in which it flies, the
// open band of hit points in which it attacks, and the closed interval in
// which the stage is ended for it.
struct BossPhase {
  BossRecord& boss;
  void (*move)();
  void (*draw)();
  void (*clear)();
  void (*attack)();
  float phaseFrom, phaseTo;
  float bandFrom, bandTo;
  float forcedEndFrom, forcedEndTo;
};

// Each step asks again whether the clock is inside the phase: a clear that
// completes resets StageClock to 0, and the rest of the frame must see it.
void RunBossPhase(const BossPhase& phase);

// A projectile kind as the stage calls it every unpaused frame, armed or not.
struct KindCall {
  void (*move)();
  void (*draw)();
};
void RunProjectileKinds(const KindCall* kinds, int count);

// The small enemies' shot pools that every stage moves and draws: aimed
// shots 0 to 8 and line groups 1, 2, 3, 4, 7 and 8.
void RunSmallEnemyShotPools();
// Stages 2 and 3 also run line groups 15 to 20.
void RunBigEnemyLineShotPools();

// The laser, the score panel and the continue prompt, then the present.
void PresentStageFrame();
