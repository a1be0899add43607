/*
 * Checks what ResetPlayerAndEnemies and ResetBackgroundAndSession write and what they leave. The
 * fixture boots the program and then fills the game's state with scramble values. A field that
 * still equals JunkInt or JunkFloat after a reset was not touched by it, and any other expected
 * value was written by it. The player-reset cases cover the counters, the parked object pools with
 * their park positions, the fields kept across a stage, and the order of random draws seeded from
 * the headless calendar clock. The session-reset cases cover the score, stock, ship position and
 * background strips.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "engine/random.h"
#include "game/backgrounds/background_state.h"
#include "game/effects/effect_state.h"
#include "game/ending/ending_state.h"
#include "game/enemies/enemy_state.h"
#include "game/resets/game_resets.h"
#include "game/player/player_state.h"
#include "game/session/session_state.h"
#include "game/weapons/weapon_state.h"
#include "layouts/layout.h"
#include "platform/headless/headless.h"
#include "projectiles/core/records.h"
#include "tests/support/program_fixture.h"
#include "tests/support/state_scramble.h"

namespace {

using scramble::JunkFloat;
using scramble::JunkInt;

// Both resets park the power capsule the same way: at (-500, 2550), not moving, inactive and not
// collected.
void ExpectParkedCapsule() {
  EXPECT_EQ(PowerCapsule.x, -500.0f);
  EXPECT_EQ(PowerCapsule.y, 2550.0f);
  EXPECT_EQ(PowerCapsule.vy, 0.0f);
  EXPECT_EQ(PowerCapsule.Active, 0);
  EXPECT_EQ(PowerCapsule.Collected, 0);
}

class GameResetTest : public ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    ASSERT_TRUE(Boot());
    // Scrambling after the boot means a value the reset misses reads as junk rather than as
    // whatever the boot left there.
    scramble::ScrambleState();
  }
};

TEST_F(GameResetTest, ThePlayerAndTimelineStartOver) {
  ResetPlayerAndEnemies();
  // A counter or flag checked by name, so the failure trace says which global is wrong.
  struct IntCase {
    const char* name;
    const int* value;
    int expected;
  };
  // ShipFrame restarts at 3 and PlayerAlive at 1; every other counter and flag listed here
  // restarts at 0.
  const IntCase ints[] = {
      {"SceneFrameCounter", &SceneFrameCounter, 0}, {"LaserCounter", &LaserCounter, 0},
      {"VolleyCounterA", &VolleyCounterA, 0},       {"VolleyCounterB", &VolleyCounterB, 0},
      {"VolleyCounterC", &VolleyCounterC, 0},       {"VolleyCounterD", &VolleyCounterD, 0},
      {"PlayerInvincible", &PlayerInvincible, 0},   {"InvincibleTimer", &InvincibleTimer, 0},
      {"ShipFrame", &ShipFrame, 3},                 {"BombVolleyCounter", &BombVolleyCounter, 0},
      {"PlayerAlive", &PlayerAlive, 1},             {"FlameFrame", &FlameFrame, 0},
      {"MuzzleFlashB", &MuzzleFlashB, 0},           {"MuzzleFlashC", &MuzzleFlashC, 0},
      {"MuzzleFlashD", &MuzzleFlashD, 0},           {"Paused", &Paused, 0},
      {"GameOverShown", &GameOverShown, 0},
  };
  for (const IntCase& c : ints) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(*c.value, c.expected);
  }
  EXPECT_EQ(PlayerVelX, 0.0f);
  EXPECT_EQ(PlayerVelY, 0.0f);
  EXPECT_EQ(StageClock, 0.0f);
  ExpectParkedCapsule();
}

// What belongs to the whole game carries over from stage to stage.
TEST_F(GameResetTest, ThePlayerResetKeepsTheGameValues) {
  // Score, stock, both power flags, the ship position and the background strips all still hold the
  // scramble values.
  ResetPlayerAndEnemies();
  EXPECT_EQ(Score, JunkInt);
  EXPECT_EQ(PlayerStock, JunkInt);
  EXPECT_EQ(SpecialWeaponOn, JunkInt);
  EXPECT_EQ(ShotLevelUp, JunkInt);
  EXPECT_EQ(PlayerX, JunkFloat);
  EXPECT_EQ(PlayerY, JunkFloat);
  EXPECT_EQ(Stage1Picture.x, JunkFloat);
  EXPECT_EQ(BackgroundLayer1[0].y, JunkFloat);
  EXPECT_EQ(BackgroundLayer9[4999].x, JunkFloat);
}

// Only records 0 to 19 of each ending pool are parked, each pointing at pi / 2; the rest keep
// their junk.
TEST_F(GameResetTest, TheEndingCurversOnlyTheFirstTwentyAreSetUp) {
  ResetPlayerAndEnemies();
  for (const EndingCurverRecord* pool : {EndingCurverPoolA, EndingCurverPoolB}) {
    for (int i = 0; i < EndingCurverCount; ++i) {
      SCOPED_TRACE(i);
      if (i < 20) {
        EXPECT_EQ(pool[i].x, -500.0f);
        EXPECT_EQ(pool[i].y, 2500.0f);
        EXPECT_EQ(pool[i].Speed, 0.0f);
        EXPECT_EQ(pool[i].Angle, static_cast<float>(3.14159265358979323846 / 2));
        EXPECT_EQ(pool[i].Active, 0);
      } else {
        EXPECT_EQ(pool[i].x, JunkFloat);
        EXPECT_EQ(pool[i].Active, JunkInt);
      }
    }
  }
  // The marker parks at (-500, 2550) like the enemies, not at the shots' y of 500.
  EXPECT_EQ(CurverTurnMarker.x, -500);
  EXPECT_EQ(CurverTurnMarker.y, 2550);
}

// Player shots, bombs and beam anchors park at (-500, 500), while enemies, coins and the capsule
// park at y 2550.
TEST_F(GameResetTest, ShotsBombsAndBeamAnchorsAreParked) {
  ResetPlayerAndEnemies();
  for (const BeamAnchorRecord& anchor : BeamAnchorPool) {
    EXPECT_EQ(anchor.x, -500);
    EXPECT_EQ(anchor.y, 500);
    EXPECT_EQ(anchor.Active, 0);
  }
  for (const BombRecord& bomb : PlayerBombPool) {
    EXPECT_EQ(bomb.x, -500);
    EXPECT_EQ(bomb.y, 500);
    EXPECT_EQ(bomb.Speed, 0);
    // ParkAngle is the parked heading shared by bombs, enemy shots and the death burst.
    EXPECT_EQ(bomb.Angle, ParkAngle);
    EXPECT_EQ(bomb.Active, 0);
  }
  for (const RayShotRecord& shot : PlayerShotPoolA) {
    EXPECT_EQ(shot.x, -500);
    EXPECT_EQ(shot.y, 500);
    EXPECT_EQ(shot.PathTimer, 0.0f);
    EXPECT_EQ(shot.Active, 0);
  }
  struct ShotPool {
    const char* name;
    const PlayerShotRecord* records;
    int count;
  };
  for (const ShotPool& pool : {ShotPool{"B", PlayerShotPoolB, PlayerShotCountB},
                               ShotPool{"C", PlayerShotPoolC, PlayerShotCountC},
                               ShotPool{"D", PlayerShotPoolD, PlayerShotCountD}}) {
    SCOPED_TRACE(pool.name);
    for (int i = 0; i < pool.count; ++i) {
      EXPECT_EQ(pool.records[i].x, -500);
      EXPECT_EQ(pool.records[i].y, 500);
      EXPECT_EQ(pool.records[i].Active, 0);
      // Every arming writes these anew, so the reset leaves them.
      EXPECT_EQ(pool.records[i].SideStep, JunkInt);
      EXPECT_EQ(pool.records[i].Speed, JunkInt);
    }
  }
}

// Death-burst pieces park at (-500, 2550) with every motion and counter field cleared.
TEST_F(GameResetTest, TheDeathBurstIsParked) {
  ResetPlayerAndEnemies();
  for (const DeathBurstRecord& piece : DeathBurstPool) {
    EXPECT_EQ(piece.x, -500.0f);
    EXPECT_EQ(piece.y, 2550.0f);
    EXPECT_EQ(piece.Angle, ParkAngle);
    for (float value : {piece.Spare4, piece.Spare5, piece.AimDX, piece.AimDY, piece.LaunchX,
                        piece.LaunchY, piece.Speed}) {
      EXPECT_EQ(value, 0.0f);
    }
    for (int value : {piece.Spare1, piece.Launched, piece.Column, piece.Row, piece.Step, piece.Tick,
                      piece.Life}) {
      EXPECT_EQ(value, 0);
    }
    // Spare18 is the one checked field of the piece that the reset leaves as junk.
    EXPECT_EQ(piece.Spare18, JunkInt);
  }
}

// Debris and sparks park further out than the other pools, at (1000, 5000).
TEST_F(GameResetTest, SparksAndDebrisAreParkedBelowTheScreen) {
  ResetPlayerAndEnemies();
  struct Pool {
    const FragmentRecord* records;
    int count;
  };
  const std::vector<Pool> pools = {
      {Stage1DebrisPoolA, DebrisCount},     {Stage1DebrisPoolB, DebrisCount},
      {Stage2DebrisPoolA, DebrisCount},     {Stage2DebrisPoolB, DebrisCount},
      {Stage3DebrisPoolA, DebrisCount},     {Stage3DebrisPoolB, DebrisCount},
      {SpareBoss1DebrisPoolA, DebrisCount}, {SpareBoss1DebrisPoolB, DebrisCount},
      {SpareBoss2DebrisPoolA, DebrisCount}, {SpareBoss2DebrisPoolB, DebrisCount},
      {Boss1SparkPool, SparkCount},         {Boss2SparkPool, SparkCount},
      {Boss3SparkPool, SparkCount},         {SpareBoss1SparkPool, SparkCount},
      {SpareBoss2SparkPool, SparkCount},
  };
  for (std::size_t p = 0; p < pools.size(); ++p) {
    SCOPED_TRACE(p);
    // Mismatches are counted per pool, so a broken pool fails with one line and a count rather
    // than one line per record.
    int wrong = 0;
    for (int i = 0; i < pools[p].count; ++i) {
      const FragmentRecord& f = pools[p].records[i];
      if (f.x != 1000.0f || f.y != 5000.0f || f.Active != 0) ++wrong;
    }
    EXPECT_EQ(wrong, 0);
  }
}

TEST_F(GameResetTest, EnemiesCoinsSmokeAndEnemyShotsAreParked) {
  ResetPlayerAndEnemies();
  // Small enemies get their position, velocity, timer, animation and life flags reset.
  for (const SmallEnemyRecord& e : SmallEnemyPool) {
    EXPECT_EQ(e.ExplosionCycle, 0);
    EXPECT_EQ(e.ExplosionFrame, 0);
    EXPECT_EQ(e.EngineFrame, 0);
    EXPECT_EQ(e.Timer, 0.0f);
    EXPECT_EQ(e.x, -500.0f);
    EXPECT_EQ(e.y, 2550.0f);
    EXPECT_EQ(e.vx, 0.0f);
    EXPECT_EQ(e.vy, 0.0f);
    EXPECT_EQ(e.Dead, 0);
    EXPECT_EQ(e.Active, 0);
    EXPECT_EQ(e.Destroyed, 0);
    // The circling patterns keep their heading and speed from run to run.
    EXPECT_EQ(e.Angle, JunkFloat);
    EXPECT_EQ(e.Speed, JunkFloat);
  }
  for (const CoinRecord& c : EnemyCoinPool) {
    EXPECT_EQ(c.x, -500.0f);
    EXPECT_EQ(c.y, 2550.0f);
    EXPECT_EQ(c.vy, 0.0f);
    for (int flag : {c.Gone, c.Falling, c.Collected, c.BurstLoops, c.BurstFrame}) EXPECT_EQ(flag, 0);
  }
  for (const AimedShotRecord* pool : {SmallEnemyAimedShotPool, SmallEnemyLineShotPool}) {
    // The aimed and line shot pools share a record type, but each has its own count.
    const int count = pool == SmallEnemyAimedShotPool ? SmallEnemyAimedShotCount : SmallEnemyLineShotCount;
    for (int i = 0; i < count; ++i) {
      EXPECT_EQ(pool[i].x, -500.0f);
      EXPECT_EQ(pool[i].y, 2550.0f);
      EXPECT_EQ(pool[i].Angle, ParkAngle);
      EXPECT_EQ(pool[i].Speed, 0.0f);
      EXPECT_EQ(pool[i].Phase, 0.0f);
      EXPECT_EQ(pool[i].Active, 0);
    }
  }
  for (const MidEnemyRecord& e : MidEnemyPool) {
    EXPECT_EQ(e.ExplosionCycle, 0);
    EXPECT_EQ(e.ExplosionFrame, 0);
    EXPECT_EQ(e.EngineFrame, 0);
    EXPECT_EQ(e.Clock, 0.0f);
    EXPECT_EQ(e.x, -500.0f);
    EXPECT_EQ(e.y, 2550.0f);
    EXPECT_EQ(e.vx, 0.0f);
    EXPECT_EQ(e.vy, 0.0f);
    EXPECT_EQ(e.Dead, 0);
    EXPECT_EQ(e.Active, 0);
    EXPECT_EQ(e.Destroyed, 0);
    // A mid enemy's hit points are restored to 2000, while its angle keeps the junk.
    EXPECT_EQ(e.HitPoints, 2000.0f);
    EXPECT_EQ(e.Angle, JunkFloat);
  }
  for (const FanShotRecord& s : MidEnemyShotPool) {
    EXPECT_EQ(s.x, -500.0f);
    EXPECT_EQ(s.y, 2550.0f);
    EXPECT_EQ(s.FireCounter, 0);
    EXPECT_EQ(s.Angle, ParkAngle);
    EXPECT_EQ(s.Speed, 0.0f);
    EXPECT_EQ(s.Active, 0);
  }
  for (const SmokeRecord& s : MidEnemySmokePool) {
    EXPECT_EQ(s.Frame, 0);
    EXPECT_EQ(s.x, -500.0f);
    EXPECT_EQ(s.y, 2550.0f);
    EXPECT_EQ(s.vx, 0.0f);
    EXPECT_EQ(s.vy, 0.0f);
    EXPECT_EQ(s.Active, 0);
  }
}

// The reset reseeds from the calendar clock and then draws its random numbers
// in a fixed order: enemy variants, shot frames, mid enemies, mid-enemy shot
// frames, then four per star. The same second gives the same game.
TEST_F(GameResetTest, RandomValuesComeFromTheCalendarClockInAFixedOrder) {
  const std::int64_t seconds = 1234567;
  headless::SetCalendarTime(seconds);
  ResetPlayerAndEnemies();
  // Where the generator stands after the reset, so the check at the end can show that replaying
  // the expected draws stops at the same point.
  const std::uint32_t afterReset = RandomNext;

  // Reseeding with the same seconds replays the reset's draws, so each expectation consumes the
  // next draw in turn.
  SeedRandom(static_cast<std::uint32_t>(seconds));
  // NextRandom() % 4 gives a variant from 0 to 3.
  for (int i = 0; i < SmallEnemyCount; ++i) EXPECT_EQ(SmallEnemyPool[i].Variant, NextRandom() % 4) << i;
  for (int i = 0; i < SmallEnemyAimedShotCount; ++i) {
    EXPECT_EQ(SmallEnemyAimedShotPool[i].Frame, NextRandom() % 10) << i;
  }
  for (int i = 0; i < SmallEnemyLineShotCount; ++i) {
    EXPECT_EQ(SmallEnemyLineShotPool[i].Frame, NextRandom() % 10) << i;
  }
  for (int i = 0; i < MidEnemyCount; ++i) EXPECT_EQ(MidEnemyPool[i].Variant, NextRandom() % 4) << i;
  for (int i = 0; i < MidEnemyShotCount; ++i) EXPECT_EQ(MidEnemyShotPool[i].Frame, NextRandom() % 7) << i;
  for (int i = 0; i < StarCount; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(StarPool[i].Colour, NextRandom() % 7);
    EXPECT_EQ(StarPool[i].x, static_cast<float>(NextRandom() % 1240 - 400));
    EXPECT_EQ(StarPool[i].y, static_cast<float>(NextRandom() % 480));
    // vx is set to 0 without consuming a draw.
    EXPECT_EQ(StarPool[i].vx, 0.0f);
    // vy is the draw mod 100 plus 100, so from 100 to 199; a draw of 1234 gives 134.
    EXPECT_EQ(StarPool[i].vy, static_cast<float>(NextRandom() % 100 + 100));
  }
  // ... and no more than those.
  EXPECT_EQ(RandomNext, afterReset);
}

// Calendar times 1000 and 1001 seed different star x positions, so two resets a second apart
// differ.
TEST_F(GameResetTest, ADifferentSecondGivesADifferentGame) {
  headless::SetCalendarTime(1000);
  ResetPlayerAndEnemies();
  std::vector<float> first;
  for (const StarRecord& star : StarPool) first.push_back(star.x);
  headless::SetCalendarTime(1001);
  ResetPlayerAndEnemies();
  std::vector<float> second;
  for (const StarRecord& star : StarPool) second.push_back(star.x);
  // Every star's x is compared at once as a vector.
  EXPECT_NE(first, second);
}

// The session reset starts a new game: no score, the layout's new-game stock, both power flags
// off, and the ship placed in the field.
TEST_F(GameResetTest, TheSessionResetStartsAWholeGame) {
  ResetBackgroundAndSession();
  const float x0 = static_cast<float>(layout::X0);
  const float dy = static_cast<float>(layout::DY);
  EXPECT_EQ(Stage1Picture.x, x0 - 40.0f);
  EXPECT_EQ(Stage1Picture.y, 120.0f + dy);
  EXPECT_EQ(Score, 0);
  EXPECT_EQ(PlayerStock, layout::NewGameStock);
  // The ship starts 150 right of the field's left edge X0 and 80 above the layout's height H.
  EXPECT_EQ(PlayerX, x0 + 150.0f);
  EXPECT_EQ(PlayerY, static_cast<float>(layout::H - 80));
  EXPECT_EQ(SpecialWeaponOn, 0);
  EXPECT_EQ(ShotLevelUp, 0);
  ExpectParkedCapsule();
}

TEST_F(GameResetTest, TheBackgroundLayersStandInOneColumnAboveTheScreen) {
  ResetBackgroundAndSession();
  struct Layer {
    const char* name;
    const BackgroundStripRecord* strips;
    float x;
    float yOffset;
  };
  const float x0 = static_cast<float>(layout::X0);
  const float dy = static_cast<float>(layout::DY);
  // Layers 2 and 9 stand at x -500, layers 7 and 8 at X0 - 140, and the rest at X0 - 40; only
  // layer 2 gets no DY offset.
  const Layer layers[] = {
      {"1", BackgroundLayer1, x0 - 40, dy},  {"2", BackgroundLayer2, -500, 0},
      {"3", BackgroundLayer3, x0 - 40, dy},  {"4", BackgroundLayer4, x0 - 40, dy},
      {"5", BackgroundLayer5, x0 - 40, dy},  {"6", BackgroundLayer6, x0 - 40, dy},
      {"7", BackgroundLayer7, x0 - 140, dy}, {"8", BackgroundLayer8, x0 - 140, dy},
      {"9", BackgroundLayer9, -500, dy},
  };
  for (const Layer& layer : layers) {
    SCOPED_TRACE(layer.name);
    int wrong = 0;
    for (int i = 0; i < BackgroundStripCount; ++i) {
      // Strip i stands 480 above strip i - 1: strip 0 at the offset, strip 1 at offset - 480.
      if (layer.strips[i].x != layer.x || layer.strips[i].y != -480.0f * i + layer.yOffset) ++wrong;
    }
    EXPECT_EQ(wrong, 0);
    // The strip at index 4999 is checked on its own: -480 * 4999 = -2399520.
    EXPECT_EQ(layer.strips[4999].y, -2399520.0f + layer.yOffset);
  }
}

// The stage objects are the player reset's business.
TEST_F(GameResetTest, TheSessionResetLeavesTheStageObjects) {
  ResetBackgroundAndSession();
  // Stage clock, PlayerAlive, enemies, stars and pool A shots still hold the scramble values.
  EXPECT_EQ(StageClock, JunkFloat);
  EXPECT_EQ(PlayerAlive, JunkInt);
  EXPECT_EQ(SmallEnemyPool[0].x, JunkFloat);
  EXPECT_EQ(StarPool[0].x, JunkFloat);
  EXPECT_EQ(PlayerShotPoolA[0].x, JunkInt);
}

}  // namespace
