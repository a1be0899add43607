#include "engine/ox_draw.h"
#include "engine/ox_sound.h"
#include "engine/ox_system.h"
#include "engine/random.h"
#include "engine/state/callable.h"
#include "game/bosses/bosses.h"
#include "game/resets/game_resets.h"
#include "game/scenes/scene_switch.h"
#include "projectiles/core/pool_reset.h"
#include "projectiles/shared/asset_handles.h"
#include "projectiles/shared/boss_state.h"

// A stage clear runs on every call once its boss has no hit points left: big
// and small explosions over the boss, one sound, and after 70 units of its
// timer (7 seconds at one call a frame) the resets, the snapshot and the next
// scene. Score, stock, the powered state and the ship's position carry over:
// the resets do not touch them.

namespace {

struct StageClear {
  BossRecord* boss;
  ExplosionSlotRecord* big;
  ExplosionSlotRecord* small;
  int spreadX;      // A: explosions land from x - 100 (big) or x - 40 (small) ...
  int bigDepth;     // B: ... and from the boss's top down this far
  int smallDepth;   // C
  int transitionSteps;
  int nextScene;
  bool stopsMusic;  // in its last two seconds
};

const StageClear Clears[] = {
    {&Boss1, Stage1BigExplosions, Stage1SmallExplosions, 440, 360, 360, 30, SceneStage2, false},
    {&Boss2, Stage2BigExplosions, Stage2SmallExplosions, 500, 350, 350, 60, SceneStage3, false},
    {&Boss3, Stage3BigExplosions, Stage3SmallExplosions, 440, 320, 310, 60, SceneEnding, true},
};

// The two sizes of a clear's explosions: how many, the strip and its cell,
// the last frame, and how far left of the boss their band starts.
struct BlastSize {
  int count;
  const int* image;
  int cell;
  int lastFrame;
  int left;
};
constexpr BlastSize BigBlast{BigExplosionCount, &ImgBbak1b, 160, 3, 100};
constexpr BlastSize SmallBlast{SmallExplosionCount, &ImgZbak1b, 60, 9, 40};

// Each explosion is drawn at its cell, steps its frame and jumps to a new
// random place over the boss: x first, then y.
void RunBlasts(ExplosionSlotRecord* blasts, const BlastSize& size, const BossRecord& boss, int spreadX,
               int depth) {
  for (int i = 0; i < size.count; ++i) {
    ExplosionSlotRecord& blast = blasts[i];
    oxDraw::Blt(static_cast<int>(blast.x), static_cast<int>(blast.y), *size.image, size.cell * blast.Frame, 0,
                size.cell * blast.Frame + size.cell, size.cell);
    blast.Frame += 1;
    if (blast.Frame > size.lastFrame) blast.Frame = 0;
    blast.x = boss.x + static_cast<float>(NextRandom() % spreadX - size.left);
    blast.y = boss.y + static_cast<float>(NextRandom() % depth);
  }
}

constexpr float MusicStopsAfter = 50.0f;
constexpr float MusicStopsUntil = 60.0f;
constexpr float ClearEndsAfter = 70.0f;

void RunClear(const StageClear& clear) {
  BossRecord& boss = *clear.boss;
  if (boss.HitPoints > 0.0f) return;

  RunBlasts(clear.big, BigBlast, boss, clear.spreadX, clear.bigDepth);
  RunBlasts(clear.small, SmallBlast, boss, clear.spreadX, clear.smallDepth);
  oxSound::Play(SndBom, -1);

  boss.ClearTimer += 10.0f * FrameDelta;
  if (clear.stopsMusic && boss.ClearTimer > MusicStopsAfter && boss.ClearTimer < MusicStopsUntil) {
    oxSound::StopMidi();
  }
  if (boss.ClearTimer > ClearEndsAfter) {
    ResetPlayerAndEnemies();
    ResetObjectPools();
    SwitchSceneWithSnapshot(clear.nextScene, clear.transitionSteps);
  }
}

}  // namespace

void UpdateStage1Clear() { RunClear(Clears[0]); }
void UpdateStage2Clear() { RunClear(Clears[1]); }
void UpdateStage3Clear() { RunClear(Clears[2]); }

REGISTER_CALLABLES(StageClears, CALLABLE(UpdateStage1Clear), CALLABLE(UpdateStage2Clear),
                   CALLABLE(UpdateStage3Clear))
