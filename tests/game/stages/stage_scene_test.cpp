/*
 * Checks the three stage frame functions against one table of per-stage constants. The tests cover
 * first-frame music and pause handling, paused frames, the continue prompt, the strict bounds of
 * each boss phase and hit-point band, and the forced end that hands over to the next scene. A
 * stage frame's call order is also written out again as plain function lists and compared with the
 * real frame blit by blit, by back-buffer hash, by sound count and by registry checksum. The
 * PlayTest fixture resets shared globals for each test. The last two tests boot the whole program
 * through the harness and drive it with key presses.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "engine/app_frame.h"
#include "engine/ox_input.h"
#include "engine/state/registry.h"
#include "game/backgrounds/backgrounds.h"
#include "game/bosses/bosses.h"
#include "game/collision/collision_pass.h"
#include "game/effects/sparks.h"
#include "game/enemies/enemy_coins.h"
#include "game/enemies/power_capsule.h"
#include "game/ending/score_panel.h"
#include "game/player/player_ship.h"
#include "game/scenes/scene_switch.h"
#include "game/stages/attack_script.h"
#include "game/stages/stage1/waves.h"
#include "game/stages/stage2/waves.h"
#include "game/stages/stage3/waves.h"
#include "game/stages/stage_kinds.h"
#include "game/stages/stage_scenes.h"
#include "game/weapons/bombs.h"
#include "game/weapons/laser.h"
#include "game/weapons/shot_drawing.h"
#include "projectiles/core/kind_registry.h"
#include "projectiles/enemy_shots/enemy_shots.h"
#include "tests/game/play_fixture.h"
#include "tests/support/blit_recorder.h"
#include "tests/support/kind_counts.h"
#include "tests/support/state_snapshot.h"
#include "tools/harness/program_harness.h"

namespace {

// One row per stage, holding the constants the tests trace each frame against. The clock and
// hit-point bounds are the ones the frame compares with strict inequalities, as Stage1ByTheList
// writes them out for stage 1.
struct Stage {
  int scene;
  void (*frame)();
  // Clock units per second: a frame adds rate times FrameDelta to StageClock, so stage 1 at 60
  // frames a second gains 20/60, about 0.33, per frame.
  float rate;
  // The stage's global boss record and attack counter, which the tests read and write around each
  // frame.
  BossRecord* boss;
  int* attackCounter;
  // Open interval of StageClock in which the boss is moved, drawn and may attack.
  float phaseFrom, phaseTo;
  // Exclusive upper bound on the boss's hit points for the attack script to run; the lower bound,
  // 0, is exclusive too.
  float bandTo;
  // Clock value past which the frame sets the boss's hit points to 0 and runs its clear; in each
  // row it lies 100 units before phaseTo.
  float forcedEndFrom;
  // Scene, and transition step count, that the stage switches to once its clear finishes.
  int nextScene;
  int transitionSteps;
};

// Indexed 0 to 2 for stages 1 to 3; each row's values must match what that stage's frame function
// compares against.
const Stage Stages[] = {
    {SceneStage1, UpdateStage1Scene, 20.0f, &Boss1, &Boss1AttackCounter, 1460.0f, 10100.0f, 1010.0f, 10000.0f,
     SceneStage2, 30},
    {SceneStage2, UpdateStage2Scene, 18.0f, &Boss2, &Boss2AttackCounter, 350.0f, 11100.0f, 980.0f, 11000.0f,
     SceneStage3, 60},
    {SceneStage3, UpdateStage3Scene, 16.0f, &Boss3, &Boss3AttackCounter, 600.0f, 11100.0f, 780.0f, 11000.0f,
     SceneEnding, 60},
};

// Label for SCOPED_TRACE, so a failure inside a loop over Stages names its scene.
std::string StageName(const Stage& s) { return "scene " + std::to_string(s.scene); }

class StageSceneTest : public PlayTest {
 protected:
  // Every test starts on a steady frame: no pending scene change, no key, and a 1/60 s frame time,
  // which the worked clock steps below assume.
  void SetUp() override {
    PlayTest::SetUp();
    SceneChanged = 0;
    LastKey = 0;
    FrameDelta = 1.0f / 60.0f;
  }
};

// SceneChanged marks a stage's first frame. Stage 1 then clears the pause and the prompt, opens
// its music once and presents. Stages 2 and 3 keep the pause and open no music.
TEST_F(StageSceneTest, OnlyStage1StartsTheMusicAndClearsThePauseOnItsFirstFrame) {
  SceneChanged = 1;
  Paused = 1;
  GameOverShown = 1;
  UpdateStage1Scene();
  EXPECT_EQ(Paused, 0);
  EXPECT_EQ(GameOverShown, 0);
  EXPECT_EQ(SceneFrameCounter, 1);
  const auto opened = headless::LogOf(headless::LogKind::MusicOpen);
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_NE(opened[0].text.find("QUOLT1.MID"), std::string::npos);
  EXPECT_EQ(headless::LogCount(headless::LogKind::Present), 1);

  // A second frame without SceneChanged must not open the music again.
  SceneChanged = 0;
  UpdateStage1Scene();
  EXPECT_EQ(headless::LogCount(headless::LogKind::MusicOpen), 1);

  // The first, paused frame of a later stage presents nothing, so the single Present counted after
  // unpausing comes from the second frame alone.
  for (const Stage& s : {Stages[1], Stages[2]}) {
    SCOPED_TRACE(StageName(s));
    headless::ClearLog();
    SceneChanged = 1;
    Paused = 1;
    s.frame();
    EXPECT_EQ(Paused, 1);
    EXPECT_EQ(headless::LogCount(headless::LogKind::MusicOpen), 0);
    Paused = 0;
    s.frame();
    EXPECT_EQ(headless::LogCount(headless::LogKind::MusicOpen), 0);
    EXPECT_EQ(headless::LogCount(headless::LogKind::Present), 1);
  }
}

// A paused frame changes nothing at all, not even the clock, and its frame
// time is lost; Y does nothing while the game is merely paused by S.
TEST_F(StageSceneTest, APausedFrameDrawsMovesAndPresentsNothing) {
  // Each stage is put inside its boss phase, with the boss placed using a value below the band's
  // top, so an unpaused frame would have work to do and would change the checksum or blit.
  for (const Stage& s : Stages) {
    SCOPED_TRACE(StageName(s));
    StageClock = s.phaseFrom + 100.0f;
    PlaceBoss(*s.boss, 20.0f, 10.0f, s.bandTo - 100.0f);
    Paused = 1;
    GameOverShown = 0;
    // Y is the continue key; with GameOverShown at 0 it must do nothing.
    LastKey = 'Y';
    const std::uint64_t before = registry::Checksum();
    BlitRecorder blits;
    headless::ClearLog();
    s.frame();
    EXPECT_EQ(registry::Checksum(), before);
    EXPECT_EQ(blits.Calls().size(), 0u);
    EXPECT_EQ(headless::LogCount(headless::LogKind::Present), 0);

    Paused = 0;
    LastKey = 0;
    // With a 0.025 s frame the clock gains rate times 0.025, for example 20 × 0.025 = 0.5 for
    // stage 1; the paused frame before it added nothing.
    FrameDelta = 0.025f;
    const float clock = StageClock;
    s.frame();
    EXPECT_EQ(StageClock, clock + s.rate * 0.025f);
    EXPECT_EQ(headless::LogCount(headless::LogKind::Present), 1);
    FrameDelta = 1.0f / 60.0f;
    // Cleared so that the next stage's iteration starts without this stage's enemies and pool
    // contents.
    ResetPlayerAndEnemies();
    ResetObjectPools();
  }
}

TEST_F(StageSceneTest, YOnTheContinuePromptRestoresStockAndScoreAndKeepsTheHighScore) {
  for (const Stage& s : Stages) {
    SCOPED_TRACE(StageName(s));
    StageClock = 200.0f;
    Paused = 1;
    GameOverShown = 1;
    LastKey = 'Y';
    // A negative stock shows that the prompt sets the stock to a fixed 111 rather than adding to
    // it.
    PlayerStock = -7;
    Score = 4321;
    HighScore = 98765;
    PlayerAlive = 0;
    PlayerInvincible = 0;
    headless::ClearLog();
    s.frame();
    EXPECT_EQ(Paused, 0);
    EXPECT_EQ(GameOverShown, 0);
    EXPECT_EQ(PlayerStock, 111);
    EXPECT_EQ(Score, 0);
    EXPECT_EQ(HighScore, 98765);
    EXPECT_EQ(PlayerInvincible, 1);
    EXPECT_EQ(PlayerAlive, 1);
    // The frame still returns; play resumes on the next one.
    EXPECT_EQ(StageClock, 200.0f);
    EXPECT_EQ(headless::LogCount(headless::LogKind::Present), 0);
  }
}

// Only Y answers the prompt; N leaves the pause, the prompt and the stock as they were.
TEST_F(StageSceneTest, AnyOtherKeyLeavesThePromptUp) {
  Paused = 1;
  GameOverShown = 1;
  LastKey = 'N';
  PlayerStock = 0;
  UpdateStage2Scene();
  EXPECT_EQ(Paused, 1);
  EXPECT_EQ(GameOverShown, 1);
  EXPECT_EQ(PlayerStock, 0);
}

// The boss flies only while the clock is strictly inside its phase; outside
// it nothing moves it and its clear does not advance.
TEST_F(StageSceneTest, TheBossPhaseOpensAndClosesAtItsBounds) {
  for (const Stage& s : Stages) {
    SCOPED_TRACE(StageName(s));
    ResetObjectPools();
    // One clock unit before the phase opens. Each frame adds rate/60 (0.33, 0.3 or 0.27), so the
    // bound is crossed after three or four frames, and the count of open frames falls strictly
    // between 0 and 10.
    StageClock = s.phaseFrom - 1.0f;
    int inside = 0;
    for (int frame = 0; frame < 10; ++frame) {
      const float path = s.boss->PathClock;
      s.frame();
      // The clock is read after the frame, so the frame advances it before testing the phase; at
      // exactly phaseFrom the boss must still stand still.
      const bool open = StageClock > s.phaseFrom;
      EXPECT_EQ(s.boss->PathClock != path, open) << "clock " << StageClock;
      inside += open ? 1 : 0;
    }
    EXPECT_GT(inside, 0);
    EXPECT_LT(inside, 10);

    // Near the close the forced end has set the hit points to 0; the clear
    // stops with the phase.
    StageClock = s.phaseTo - 0.5f;
    s.frame();
    ASSERT_LT(StageClock, s.phaseTo);
    EXPECT_EQ(s.boss->HitPoints, 0.0f);
    EXPECT_GT(s.boss->ClearTimer, 0.0f);
    while (StageClock < s.phaseTo) s.frame();
    const float path = s.boss->PathClock;
    const float clear = s.boss->ClearTimer;
    for (int frame = 0; frame < 3; ++frame) s.frame();
    EXPECT_EQ(s.boss->PathClock, path);
    EXPECT_EQ(s.boss->ClearTimer, clear);
  }
}

// The attack counter moves only while the boss's hit points are strictly
// inside the band, and stands still while paused.
TEST_F(StageSceneTest, TheAttackCounterRunsOnlyInsideTheBand) {
  for (const Stage& s : Stages) {
    SCOPED_TRACE(StageName(s));
    ResetObjectPools();
    // 50 units into the phase and far short of forcedEndFrom, so only the hit points decide
    // whether the counter moves.
    StageClock = s.phaseFrom + 50.0f;
    struct Case {
      float hitPoints;
      bool paused;
      int steps;
    };
    // bandTo + 10 and bandTo give no step, bandTo - 0.5 and 1 give one step each, a paused frame
    // inside the band gives none, and exactly 0 gives none, so both bounds are strict.
    const Case cases[] = {
        {s.bandTo + 10.0f, false, 0}, {s.bandTo, false, 0},        {s.bandTo - 0.5f, false, 1},
        {1.0f, false, 1},             {s.bandTo - 10.0f, true, 0}, {0.0f, false, 0},
    };
    for (const Case& c : cases) {
      // Kept out of the clear: a boss at 0 would finish it and reset the stage.
      s.boss->HitPoints = c.hitPoints;
      s.boss->ClearTimer = 0.0f;
      Paused = c.paused ? 1 : 0;
      const int counter = *s.attackCounter;
      s.frame();
      EXPECT_EQ(*s.attackCounter, counter + c.steps) << "hit points " << c.hitPoints;
    }
    Paused = 0;
  }
}

// A boss never hit is cleared by the forced end, its clear running twice a
// frame, and the stage hands over to the next scene with its transition.
TEST_F(StageSceneTest, TheForcedEndClearsAStageWhoseBossWasNeverHit) {
  // Hit points the boss has after ResetObjectPools. They are checked here first, and again after
  // the switch to show that the reset restored them.
  const float startHitPoints[] = {1020.0f, 1000.0f, 1000.0f};
  for (int i = 0; i < 3; ++i) {
    const Stage& s = Stages[i];
    SCOPED_TRACE(StageName(s));
    ResetObjectPools();
    // Set so that the loop below can see the switch to the next scene.
    SceneNumber = s.scene;
    EXPECT_EQ(s.boss->HitPoints, startHitPoints[i]);
    // 0.2 below forcedEndFrom; one frame adds at least 16/60, about 0.27, so the very first frame
    // already passes it.
    StageClock = s.forcedEndFrom - 0.2f;
    s.frame();
    // The drawer found hit points left; only the forced end ran the clear.
    const float step = 10.0f * FrameDelta;
    EXPECT_EQ(s.boss->HitPoints, 0.0f);
    EXPECT_EQ(s.boss->ClearTimer, step);
    s.frame();
    // After the second frame the timer holds one step from the first frame and two from the
    // second, 3 × 1/6. The steps are summed one by one so that float rounding follows three
    // separate additions.
    float twice = step;
    twice += step;
    twice += step;
    EXPECT_EQ(s.boss->ClearTimer, twice);
    int frames = 2;
    // Caps the run at 1000 frames, so a stage that never switches fails instead of looping
    // forever.
    while (SceneNumber == s.scene && frames < 1000) {
      s.frame();
      ++frames;
    }
    EXPECT_EQ(SceneNumber, s.nextScene);
    // The switch clears PreviousScene and fills the transition record with the snapshot transition
    // type and the row's step count: 30 for stage 1, 60 for the others.
    EXPECT_EQ(PreviousScene, 0);
    EXPECT_EQ(TransitionRecord.TransitionType, SnapshotTransitionType);
    EXPECT_EQ(TransitionRecord.TransitionSteps, s.transitionSteps);
    // Seven seconds of clear at double speed: about 210 frames at 60 a second.
    EXPECT_GE(frames, 205);
    EXPECT_LE(frames, 215);
    // The switching frame ran on with the reset state: the phase, closed by
    // the reset clock, neither attacked nor ended the new boss again.
    EXPECT_EQ(StageClock, 0.0f);
    EXPECT_EQ(*s.attackCounter, 0);
    EXPECT_EQ(s.boss->HitPoints, startHitPoints[i]);
    EXPECT_EQ(s.boss->ClearTimer, 0.0f);
  }
}

TEST_F(StageSceneTest, CheckStageExitReturnsToTheTitleOnlyOnceWaitSlot1IsOver) {
  SceneNumber = SceneStage2;
  PreviousScene = SceneStage2;
  // Before slot 1 is set, and while it still holds 1000, the call leaves the scene alone; only
  // after slot 1 is set to 0 does it go to the title and clear PreviousScene.
  CheckStageExit();
  EXPECT_EQ(SceneNumber, SceneStage2);
  oxSystem::SetWait(1, 1000);
  CheckStageExit();
  EXPECT_EQ(SceneNumber, SceneStage2);
  oxSystem::SetWait(1, 0);
  CheckStageExit();
  EXPECT_EQ(SceneNumber, SceneTitle);
  EXPECT_EQ(PreviousScene, 0);
}

// Maps each move/draw pair of a stage's call table to the name of the registered kind with the
// same pair, scanning every kind list. An unmatched pair gives "?", and if several kinds share a
// pair the last one scanned wins.
std::vector<std::string> KindNames(const KindCall* calls, int count) {
  std::vector<std::string> names;
  for (int i = 0; i < count; ++i) {
    std::string name = "?";
    for (const kinds::KindList* list = kinds::FirstKindList(); list != nullptr; list = list->next) {
      for (int k = 0; k < list->count; ++k) {
        if (list->kinds[k].move == calls[i].move && list->kinds[k].draw == calls[i].draw) name = list->kinds[k].name;
      }
    }
    names.push_back(name);
  }
  return names;
}

// Splits a list on ", ". The last piece runs to the end of the text, an empty text gives no
// pieces, and a trailing separator adds no empty piece.
std::vector<std::string> Split(const std::string& text) {
  std::vector<std::string> out;
  std::size_t at = 0;
  while (at < text.size()) {
    std::size_t end = text.find(", ", at);
    if (end == std::string::npos) end = text.size();
    out.push_back(text.substr(at, end - at));
    at = end + 2;
  }
  return out;
}

// Each stage calls every kind of its stage once, mover then drawer of the
// same kind, in this order (a later kind is drawn over an earlier one).
TEST(StageKinds, EachStageMovesAndDrawsEveryKindOfItsStageOnceInItsOrder) {
  // Expected kind names for each stage, one comma-separated string per stage, in the order the
  // stage tables call them.
  const std::string inOrder[] = {
      "TimedDrop1A, TimedDrop1B, AimedLine1C, AimedLine1D, AimedLine1E, AimedLine1F, AimedLine1G, AimedLine1H, "
      "SpareShot1A, AimedLine1B, AimedLine1J, AimedLine1A, AimedLine1I, AimedFan1C, AimedFan1D, AimedFan1A, "
      "TimedSpread1D, TimedSpread1E, TimedSpread1C, TimedSpread1B, DropGroup1A, DropGroup1B, TimedSpread1A, "
      "DropGroup1C, DropGroup1D, DropGroup1E, AimedFan1B, RotatingStream1G, RotatingStream1H, RotatingStream1I, "
      "RotatingStream1J, RotatingStream1K, RotatingStream1L, RotatingStream1A, RotatingStream1B, "
      "RotatingStream1C, RotatingStream1D, RotatingStream1E, RotatingStream1F",
      "TimedDrop2B, TimedDrop2C, TimedDrop2A, TimedDrop2E, TimedDrop2F, TimedDrop2D, TimedDrop2H, TimedDrop2I, "
      "TimedDrop2G, AimedLine2D, AimedLine2E, AimedLine2F, AimedLine2G, AimedLine2H, AimedLine2I, AimedLine2J, "
      "AimedLine2K, AimedLine2L, AimedLine2A, AimedLine2B, AimedLine2C, AimedRing2B, AimedRing2C, TimedSpread2M, "
      "TimedSpread2N, TimedSpread2O, TimedSpread2P, TimedSpread2K, TimedSpread2L, TimedSpread2H, TimedSpread2J, "
      "TimedSpread2I, DropGroup2H, DropGroup2I, DropGroup2J, DropGroup2K, DropGroup2L, DropGroup2M, DropGroup2N, "
      "DropGroup2O, DropGroup2P, TimedSpread2F, TimedSpread2G, TimedSpread2D, TimedSpread2E, TimedSpread2A, "
      "AimedRing2A, TimedSpread2B, TimedSpread2C, DropGroup2A, DropGroup2B, DropGroup2C, DropGroup2D, DropGroup2E, "
      "DropGroup2F, DropGroup2G, AimedFan2D, AimedFan2E, AimedFan2F, AimedFan2G, AimedFan2A, AimedFan2B, "
      "AimedFan2C, CurvingChain2A, CurvingChain2B",
      "AimedFan3J, AimedFan3K, AimedFan3L, AimedFan3M, AimedFan3N, AimedFan3O, AimedFan3P, AimedFan3Q, AimedFan3R, "
      "AimedFan3S, AimedFan3T, AimedFan3U, AimedFan3A, AimedFan3B, AimedFan3C, AimedFan3D, AimedFan3E, AimedFan3F, "
      "AimedFan3G, AimedFan3H, AimedFan3I, AimedLine3L, AimedLine3R, AimedLine3S, AimedLine3T, AimedLine3U, "
      "AimedLine3V, AimedLine3W, AimedLine3X, AimedLine3Y, AimedLine3B, AimedLine3C, AimedLine3D, AimedLine3E, "
      "AimedLine3F, AimedLine3G, AimedLine3H, AimedLine3I, AimedLine3J, AimedLine3K, AimedLine3M, AimedLine3N, "
      "AimedLine3O, AimedLine3P, AimedLine3Q, TimedSpread3I, TimedSpread3J, TimedSpread3G, TimedSpread3H, "
      "TimedSpread3E, TimedSpread3F, TimedSpread3A, AimedLine3Z, AimedLine3AB, AimedLine3A, AimedLine3AA, "
      "AimedLine3AC, AimedLine3AD, AimedFan3V, AimedFan3W, AimedRing3A, AimedRing3B, TimedSpread3B, "
      "TimedSpread3C, TimedSpread3D, DropGroup3A, DropGroup3B, DropGroup3C, DropGroup3D, DropGroup3E, "
      "DropGroup3F, DropGroup3G, DropGroup3H, DropGroup3I, CurvingStream3A, CurvingStream3B, CurvingStream3C, "
      "CurvingStream3D, CurvingStream3E, CurvingStream3F, CurvingChain3A, CurvingChain3B, CurvingChain3C, "
      "CurvingChain3D",
  };
  // The length of each table comes from kind_counts::StageKinds, so each table is read to its
  // stated count.
  const std::vector<std::string> called[] = {KindNames(Stage1Kinds, kind_counts::StageKinds[0]),
                                             KindNames(Stage2Kinds, kind_counts::StageKinds[1]),
                                             KindNames(Stage3Kinds, kind_counts::StageKinds[2])};
  for (int s = 0; s < 3; ++s) {
    EXPECT_EQ(called[s], Split(inOrder[s])) << "stage " << s + 1;
    // Counts the registered kinds whose stage field is this stage; together with the order check,
    // this fails if a registered kind of the stage is left out of its table.
    int ofStage = 0;
    for (const kinds::KindList* list = kinds::FirstKindList(); list != nullptr; list = list->next) {
      for (int k = 0; k < list->count; ++k) ofStage += list->kinds[k].stage == s + 1 ? 1 : 0;
    }
    EXPECT_EQ(static_cast<int>(called[s].size()), ofStage);
  }
}

// Each stage's frame order written out again, call by call; a stage
// frame must draw the same sprites in the same order, play the same sounds
// and leave the same state.
void Stage1ByTheList() {
  // The clock is advanced first, so the boss check below sees this frame's clock. Stage 1 also
  // counts SceneFrameCounter, which the later-stage list leaves alone.
  StageClock += 20.0f * FrameDelta;
  SceneFrameCounter += 1;
  DrawBackground1();
  DrawStage1Picture();
  DrawPlayerBombs();
  // Stage 1's boss phase and hit-point band from Stages[0], both open intervals.
  if (1460.0f < StageClock && StageClock < 10100.0f) {
    MoveBoss1();
    DrawBoss1();
    if (0.0f < Boss1.HitPoints && Boss1.HitPoints < 1010.0f) RunBoss1AttackScript();
  }
  DrawPlayerShots();
  MoveAndDrawStage1SmallEnemies();
  RunStage1SmallEnemyWaves();
  UpdatePowerCapsule();
  MovePowerCapsule();
  RunStage1CapsuleWindows();
  // Stage 1 handles coin slots 0 to 14, drawing each coin before moving it.
  for (int slot = 0; slot <= 14; ++slot) {
    DrawEnemyCoin(slot);
    MoveEnemyCoin(slot);
  }
  DrawStage1Coins();
  MoveStage1Coins();
  UpdatePlayerShip();
  // Each kind is moved and then drawn before the next kind's turn.
  for (const KindCall& kind : Stage1Kinds) {
    kind.move();
    kind.draw();
  }
  // Second argument of each aimed-shot draw, for slots 0 to 8, as the frame passes it.
  const int aimedStyles[] = {0, 1, 1, 0, 0, 0, 0, 1, 1};
  for (int i = 0; i <= 8; ++i) {
    MoveSmallEnemyAimedShot(i);
    DrawSmallEnemyAimedShot(i, aimedStyles[i]);
  }
  // Only these six line-shot groups run in stage 1, each with its own draw argument.
  const int groups[] = {1, 2, 3, 4, 7, 8};
  const int lineStyles[] = {0, 0, 1, 1, 0, 0};
  for (int g = 0; g < 6; ++g) {
    MoveSmallEnemyLineShot(groups[g]);
    DrawSmallEnemyLineShot(groups[g], lineStyles[g]);
  }
  DrawStage1DebrisA();
  MoveStage1DebrisA();
  DrawStage1DebrisB();
  MoveStage1DebrisB();
  DrawBoss1Sparks();
  MoveBoss1Sparks();
  UpdatePlayerLaser();
  DrawScorePanel();
  ShowContinuePrompt();
  // Present comes after all drawing, so player movement, bombs and the collision pass run after
  // the picture is shown.
  oxDraw::SetVSyncWait(1);
  oxDraw::Present();
  UpdatePlayerMovement();
  UpdatePlayerBombs();
  RunCollisionPass();
}

// Stages 2 and 3 share one call order. A and B are the stage's two mid-enemy shot slots: 0 and 1
// for stage 2, 2 and 3 for stage 3. The boss move, draw and attack script run here without any
// clock or hit-point check, so the list matches the frame only while each case keeps both inside
// their bounds.
template <int A, int B>
void LaterStageByTheList(int stage) {
  const bool second = stage == 2;
  // 18 or 16 clock units per second, matching the rate column of Stages.
  StageClock += (second ? 18.0f : 16.0f) * FrameDelta;
  if (second) {
    DrawBackground2();
  } else {
    DrawBackground3();
  }
  DrawPlayerBombs();
  UpdatePowerCapsule();
  MovePowerCapsule();
  if (second) {
    RunStage2CapsuleWindows();
    RunStage2MidEnemyWaves();
  } else {
    RunStage3CapsuleWindows();
    RunStage3MidEnemyWaves();
  }
  MoveMidEnemyShot(A);
  DrawMidEnemyShot(A, 1);
  MoveMidEnemyShot(B);
  DrawMidEnemyShot(B, 1);
  if (second) {
    MoveBoss2();
    DrawBoss2();
    RunBoss2AttackScript();
  } else {
    MoveBoss3();
    DrawBoss3();
    RunBoss3AttackScript();
  }
  DrawPlayerShots();
  if (second) {
    MoveAndDrawStage2SmallEnemies();
    MoveAndDrawStage2MidEnemies();
    RunStage2SmallEnemyWaves();
  } else {
    MoveAndDrawStage3SmallEnemies();
    MoveAndDrawStage3MidEnemies();
    RunStage3SmallEnemyWaves();
  }
  UpdatePlayerShip();
  // Later stages handle coin slots 0 to 10 and 15 to 20, skipping 11 to 14.
  for (int slot : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 15, 16, 17, 18, 19, 20}) {
    DrawEnemyCoin(slot);
    MoveEnemyCoin(slot);
  }
  if (second) {
    DrawStage2Coins();
    MoveStage2Coins();
    for (const KindCall& kind : Stage2Kinds) {
      kind.move();
      kind.draw();
    }
  } else {
    DrawStage3Coins();
    MoveStage3Coins();
    for (const KindCall& kind : Stage3Kinds) {
      kind.move();
      kind.draw();
    }
  }
  const int aimedStyles[] = {0, 1, 1, 0, 0, 0, 0, 1, 1};
  for (int i = 0; i <= 8; ++i) {
    MoveSmallEnemyAimedShot(i);
    DrawSmallEnemyAimedShot(i, aimedStyles[i]);
  }
  // Twelve line-shot groups: the six of stage 1 plus groups 15 to 20.
  const int groups[] = {1, 2, 3, 4, 7, 8, 15, 16, 17, 18, 19, 20};
  const int lineStyles[] = {0, 0, 1, 1, 0, 0, 1, 1, 1, 1, 0, 0};
  for (int g = 0; g < 12; ++g) {
    MoveSmallEnemyLineShot(groups[g]);
    DrawSmallEnemyLineShot(groups[g], lineStyles[g]);
  }
  if (second) {
    DrawStage2DebrisA();
    MoveStage2DebrisA();
    DrawStage2DebrisB();
    MoveStage2DebrisB();
    DrawBoss2Sparks();
    MoveBoss2Sparks();
  } else {
    DrawStage3DebrisA();
    MoveStage3DebrisA();
    DrawStage3DebrisB();
    MoveStage3DebrisB();
    DrawBoss3Sparks();
    MoveBoss3Sparks();
  }
  UpdatePlayerLaser();
  DrawScorePanel();
  ShowContinuePrompt();
  oxDraw::SetVSyncWait(1);
  oxDraw::Present();
  UpdatePlayerMovement();
  UpdatePlayerBombs();
  RunCollisionPass();
}

void Stage2ByTheList() { LaterStageByTheList<0, 1>(2); }
void Stage3ByTheList() { LaterStageByTheList<2, 3>(3); }

// In each stage's boss phase with the boss attacking, the waves, the mid
// enemies and the ship in play, over a run of frames.
TEST_F(StageSceneTest, EachStageFrameMatchesItsCallsWrittenOutOneByOne) {
  struct Case {
    const Stage& stage;
    void (*byTheList)();
    float clock;
  };
  // Stage 1 starts 10 units before its phase, so at 20/60 a frame the boss enters after about 30
  // frames and attacks on roughly 90 of the 120, which clears the final check of over 80. Stages 2
  // and 3 start inside their phases and stay there: 560 + 36 and 760 + 32.
  const Case cases[] = {{Stages[0], Stage1ByTheList, 1450.0f},
                        {Stages[1], Stage2ByTheList, 560.0f},
                        {Stages[2], Stage3ByTheList, 760.0f}};
  BlitRecorder blits(1 << 20);
  for (const Case& c : cases) {
    SCOPED_TRACE(StageName(c.stage));
    ResetPlayerAndEnemies();
    ResetObjectPools();
    StageClock = c.clock;
    SceneFrameCounter = 5;
    // The boss is placed using a value one below the band's top, so the attack counter can keep
    // running across the whole run.
    PlaceBoss(*c.stage.boss, 30.0f, -20.0f, c.stage.bandTo - 1.0f);
    std::set<int> sprites;
    for (int frame = 0; frame < 120; ++frame) {
      // Each frame runs twice from the same snapshot, once through the stage function and once
      // through the list; the stage function's results are kept before the snapshot is restored.
      const StateSnapshot start;
      blits.Clear();
      headless::ClearLog();
      c.stage.frame();
      const std::vector<BlitCall> byFrame = blits.Calls();
      const std::uint64_t pictureByFrame = harness::BackBufferHash();
      const auto soundsByFrame = headless::LogOf(headless::LogKind::SoundPlay).size();
      const std::uint64_t after = registry::Checksum();

      start.Restore();
      blits.Clear();
      headless::ClearLog();
      oxDraw::ClearScreen();
      c.byTheList();
      const std::vector<BlitCall> byList = blits.Calls();
      // The sprites on the play field, drawn in the same order into the
      // same picture: tiles, boss, shots, enemies, ship, panel.
      ASSERT_GE(byList.size(), 20u) << "frame " << frame;
      ASSERT_EQ(byFrame.size(), byList.size()) << "frame " << frame;
      // The blit calls must be equal element by element, not just in number.
      ASSERT_TRUE(byFrame == byList) << "frame " << frame;
      ASSERT_EQ(harness::BackBufferHash(), pictureByFrame) << "frame " << frame;
      EXPECT_EQ(headless::LogOf(headless::LogKind::SoundPlay).size(), soundsByFrame);
      // The list's end state, which the next iteration starts from, must match the frame's end
      // state by registry checksum.
      ASSERT_EQ(registry::Checksum(), after) << "frame " << frame;
      for (const BlitCall& call : byList) sprites.insert(call.object);
    }
    // More than 80 attack steps and at least seven distinct sprite objects show that the run
    // covered the boss attacking and several kinds of sprite.
    EXPECT_GT(*c.stage.attackCounter, 80);
    EXPECT_GE(sprites.size(), 7u);
  }
}

// The first 150 clock units of stage 1 hold the ship; from then on it flies.
// Entered from the title with Enter, as a player starts.
class StageFromTitle : public ProgramTest {};

TEST_F(StageFromTitle, EnterStartsStage1WhoseShipWaitsFor150ClockUnits) {
  ASSERT_TRUE(Boot());
  // Three frames of title, then Return pressed for one frame and released, start stage 1 and open
  // its music.
  harness::RunFrames(3);
  harness::PressKey(plat::vk::Return);
  harness::RunFrame();
  harness::ReleaseKey(plat::vk::Return);
  harness::RunFrame();
  ASSERT_EQ(SceneNumber, SceneStage1);
  EXPECT_GE(headless::LogCount(headless::LogKind::MusicOpen), 1);
  // Right is held throughout, and the ship's x is watched for its first change.
  harness::PressKey(plat::vk::Right);
  const float startX = PlayerX;
  bool moved = false;
  // Up to 540 frames, nine seconds at 60 a second; at 20 clock units a second, the 150-unit hold
  // takes 7.5 seconds, about 450 frames.
  for (int frame = 0; frame < 60 * 9 && !moved; ++frame) {
    const float before = PlayerX;
    harness::RunFrame();
    if (PlayerX != before) {
      moved = true;
      // The first moving frame must come within two clock units of 150, a few frames at about 0.33
      // units a frame.
      EXPECT_GE(StageClock, 150.0f);
      EXPECT_LT(StageClock, 152.0f);
    } else {
      // Until the ship moves, it stays at its starting x.
      EXPECT_EQ(PlayerX, startX);
    }
  }
  EXPECT_TRUE(moved);
  EXPECT_GT(PlayerX, startX);
}

// Escape arms wait slot 1 and shuts the program down; no stage frame runs
// after that, so CheckStageExit never sends the game back to the title.
TEST_F(StageFromTitle, EscapeInAStageShutsDownWithoutAnotherStageFrame) {
  ASSERT_TRUE(Boot());
  harness::RunFrames(3);
  harness::PressKey(plat::vk::Return);
  harness::RunFrame();
  harness::ReleaseKey(plat::vk::Return);
  harness::RunFrames(5);
  ASSERT_EQ(SceneNumber, SceneStage1);
  // Escape is held. The loop runs until the harness ends, for at most 400 turns, and notes the
  // clock on the first turn where QuitDone reads 1.
  harness::PressKey(plat::vk::Escape);
  float clockAtQuit = -1.0f;
  for (int turn = 0; turn < 400 && !harness::Ended(); ++turn) {
    harness::RunFrame(harness::FrameMs60, 4);
    if (QuitDone == 1 && clockAtQuit < 0.0f) clockAtQuit = StageClock;
  }
  EXPECT_TRUE(harness::Ended());
  EXPECT_EQ(WaitTable[1].armed, 1);
  // The clock after shutdown equals the clock when the quit was done, so no stage frame ran after
  // it, and the scene never went back to the title.
  EXPECT_EQ(StageClock, clockAtQuit);
  EXPECT_EQ(SceneNumber, SceneStage1);
}

}  // namespace
