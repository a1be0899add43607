/*
 * Calls each stage's small-enemy wave table, capsule windows, mid-enemy waves and per-stage
 * move-and-draw functions directly, one call at a time, on state reset by the EnemyTest fixture.
 * The tests then check which pool slots become active, which random numbers they take, how they
 * are drawn and when they are parked. StageClock is set by hand before each call, so window edges
 * are probed in half-unit steps. Drawing is checked by comparing the value Drawn returns for the
 * function under test with the value it returns for an explicit blit list or laid-out body.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/random.h"
#include "engine/state/registry.h"
#include "game/enemies/enemy_state.h"
#include "game/enemies/mid_enemies.h"
#include "game/enemies/power_capsule.h"
#include "game/session/session_state.h"
#include "game/stages/stage1/waves.h"
#include "game/stages/stage2/waves.h"
#include "game/stages/stage3/waves.h"
#include "layouts/layout.h"
#include "projectiles/enemy_shots/enemy_shot_state.h"
#include "projectiles/shared/asset_handles.h"
#include "tests/game/enemies/enemy_fixture.h"
#include "tests/game/enemies/enemy_pictures.h"

namespace {

class WaveProgrammeTest : public EnemyTest {
 protected:
  // Active small-enemy slots in ascending order, to compare with the expected vectors.
  static std::vector<int> Spawned() {
    std::vector<int> slots;
    for (int s = 0; s < SmallEnemyCount; ++s) {
      if (SmallEnemyPool[s].Active != 0) slots.push_back(s);
    }
    return slots;
  }
  static std::vector<int> Aimed() {
    std::vector<int> slots;
    for (int s = 0; s < SmallEnemyCount; ++s) {
      if (SmallEnemyAimedShotPool[s].Active != 0) slots.push_back(s);
    }
    return slots;
  }
  // A slot counts only when all five of its line shots, pool entries 5 × slot to 5 × slot + 4, are
  // active.
  static std::vector<int> Lined() {
    std::vector<int> slots;
    for (int s = 0; s < SmallEnemyCount; ++s) {
      int armed = 0;
      for (int j = 0; j < 5; ++j) armed += SmallEnemyLineShotPool[5 * s + j].Active;
      if (armed == 5) slots.push_back(s);
    }
    return slots;
  }
};

// One probe: a stage, a clock, and the slots expected to be active afterwards in each of the three
// pools.
struct WaveCase {
  int stage;
  float clock;
  std::vector<int> spawned, aimed, lined;
};

// Index 0 is empty, so the stage number indexes the array directly.
const std::function<void()> SmallEnemyWaves[] = {nullptr, RunStage1SmallEnemyWaves, RunStage2SmallEnemyWaves,
                                                 RunStage3SmallEnemyWaves};

// Windows are open intervals of StageClock; each open row spawns its slot and
// fires what the row says, from the enemy it has just spawned.
TEST_F(WaveProgrammeTest, EachStageSpawnsAndFiresTheSlotsOfItsOpenWindows) {
  // Window edges are probed in half units: stage 1 opens slots 9 and 10 just above 120 and has
  // closed its rows by 1500, and stage 2 closes by 400. Rows open at the same clock can fire
  // differently; stage 3 at 150 arms line shots for slots 7 to 10 but not for slot 6.
  const WaveCase cases[] = {
      {1, 120.0f, {}, {}, {}},
      {1, 120.5f, {9, 10}, {}, {}},
      {1, 250.5f, {0, 9, 10}, {0}, {}},
      {1, 300.5f, {0, 1, 9, 10}, {0, 1}, {1}},
      {1, 600.0f, {9, 10}, {}, {}},
      {1, 700.0f, {3}, {3}, {3}},
      {1, 1200.0f, {6}, {6}, {}},
      {1, 1499.5f, {13, 14}, {13, 14}, {13, 14}},
      {1, 1500.0f, {}, {}, {}},
      {2, 80.0f, {}, {}, {}},
      {2, 80.5f, {5}, {5}, {}},
      {2, 180.0f, {9, 10}, {9, 10}, {9, 10}},
      {2, 300.0f, {19}, {19}, {19}},
      {2, 399.5f, {0, 1, 20}, {0, 1, 20}, {20}},
      {2, 400.0f, {}, {}, {}},
      {3, 150.0f, {6, 7, 8, 9, 10}, {6, 7, 8, 9, 10}, {7, 8, 9, 10}},
      {3, 300.0f, {15, 16, 17, 18, 19}, {15, 16, 17, 18, 19}, {15, 16, 17, 18, 19}},
      {3, 300.5f, {0, 1, 5, 6, 15, 16, 17, 18, 19, 20}, {0, 1, 5, 6, 15, 16, 17, 18, 19, 20}, {15, 16, 17, 18, 19, 20}},
      {3, 620.0f, {9, 10}, {9, 10}, {9, 10}},
      {3, 650.0f, {}, {}, {}},
  };
  // Each probe starts from reset pools and runs the wave table once.
  for (const WaveCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "stage " << c.stage << " clock " << c.clock);
    ResetPlayerAndEnemies();
    StageClock = c.clock;
    SmallEnemyWaves[c.stage]();
    EXPECT_EQ(Spawned(), c.spawned);
    EXPECT_EQ(Aimed(), c.aimed);
    EXPECT_EQ(Lined(), c.lined);
  }
}

// Rows in table order, each one's spawn before its aimed shot: the random
// numbers go four to a spawn and one to an aimed shot, and the shot leaves
// from the enemy just spawned.
TEST_F(WaveProgrammeTest, OpenRowsRunInTableOrderSpawnFirst) {
  StageClock = 100.5f;  // stage 2: slots 5 and 6 (aimed), 7 (aimed and line)
  // Sixteen upcoming random numbers. Each of the three rows takes five, four for the spawn and one
  // for the aimed shot, so slot i reads r[5i] to r[5i+4], and the next number after the wave is
  // r[15].
  const std::vector<int> r = PeekRandom(16);
  RunStage2SmallEnemyWaves();
  const int slots[] = {5, 6, 7};
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(slots[i]);
    const SmallEnemyRecord& e = SmallEnemyPool[slots[i]];
    const AimedShotRecord& shot = SmallEnemyAimedShotPool[slots[i]];
    // For example, r[0] = 300 would give x = 300 % 290 + X0 = X0 + 10.
    EXPECT_EQ(e.x, static_cast<float>(r[5 * i] % 290 + layout::X0));
    EXPECT_EQ(e.vx, static_cast<float>(r[5 * i + 3] % 20 + 20));
    EXPECT_EQ(shot.Speed, static_cast<float>(r[5 * i + 4] % 50 + 130));
    EXPECT_EQ(shot.x, e.x + 25.0f);
    EXPECT_EQ(shot.y, -30.0f);
  }
  // Slot 7's line shots start at pool entry 35 = 5 × 7, 25 to the right of the enemy like the
  // aimed shot. The line shot takes no random number, as the final check shows.
  EXPECT_EQ(SmallEnemyLineShotPool[35].x, SmallEnemyPool[7].x + 25.0f);
  EXPECT_EQ(SmallEnemyLineShotPool[35].y, -55.0f);
  EXPECT_EQ(NextRandom(), r[15]);
}

TEST_F(WaveProgrammeTest, ASlotComesBackWhileItsWindowIsOpenAndFiresNoMoreOnceItCloses) {
  // 260 is inside slot 0's stage 1 window. The enemy is then deactivated and moved far down with
  // its shot cleared, to show that a second call spawns both again, with the enemy at y -80.
  StageClock = 260.0f;
  RunStage1SmallEnemyWaves();
  ASSERT_EQ(SmallEnemyPool[0].Active, 1);
  SmallEnemyPool[0].Active = 0;
  SmallEnemyPool[0].y = 2550.0f;
  SmallEnemyAimedShotPool[0].Active = 0;
  RunStage1SmallEnemyWaves();
  EXPECT_EQ(SmallEnemyPool[0].Active, 1);
  EXPECT_EQ(SmallEnemyPool[0].y, -80.0f);
  EXPECT_EQ(SmallEnemyAimedShotPool[0].Active, 1);

  // At 500, no new aimed shot is fired for slot 0.
  StageClock = 500.0f;
  SmallEnemyAimedShotPool[0].Active = 0;
  RunStage1SmallEnemyWaves();
  EXPECT_EQ(SmallEnemyPool[0].Active, 1);
  EXPECT_EQ(SmallEnemyAimedShotPool[0].Active, 0);
}

struct CapsuleCase {
  int stage;
  float clock;
  bool spawned;
};

const std::function<void()> CapsuleWindows[] = {nullptr, RunStage1CapsuleWindows, RunStage2CapsuleWindows,
                                                RunStage3CapsuleWindows};

// Capsule windows are closed intervals.
TEST_F(WaveProgrammeTest, ACapsuleFallsInsideTheClosedCapsuleWindows) {
  // 500.0 and 550.0 both spawn while 499.5 and 550.5 do not, so both ends are inclusive; 900 lies
  // between two stage 1 windows.
  const CapsuleCase cases[] = {
      {1, 499.5f, false},  {1, 500.0f, true},  {1, 550.0f, true},  {1, 550.5f, false}, {1, 800.0f, true},
      {1, 900.0f, false},  {1, 1000.0f, true}, {1, 1000.5f, false}, {2, 299.5f, false}, {2, 300.0f, true},
      {2, 550.0f, true},   {2, 1050.0f, true}, {2, 1050.5f, false}, {3, 99.5f, false},  {3, 100.0f, true},
      {3, 150.0f, true},   {3, 850.0f, true},  {3, 1050.0f, true},  {3, 1050.5f, false},
  };
  for (const CapsuleCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "stage " << c.stage << " clock " << c.clock);
    ResetPlayerAndEnemies();
    StageClock = c.clock;
    CapsuleWindows[c.stage]();
    EXPECT_EQ(PowerCapsule.Active, c.spawned ? 1 : 0);
  }
  // One capsule at a time.
  PowerCapsule.y = 123.0f;
  CapsuleWindows[3]();
  EXPECT_EQ(PowerCapsule.y, 123.0f);
}

// Slots a and b each spawn and count their fan timers, then their smoke
// follows, only inside the open window.
TEST_F(WaveProgrammeTest, TheMidEnemiesComeInsideTheirWindowInTheirOrder) {
  struct Case {
    int stage;
    float clock;
    bool open;
  };
  // Stage 2's window opens just above 550 and is shut at 11100; stage 3's opens just above 750 and
  // is still open at 11099.5.
  const Case cases[] = {{2, 550.0f, false}, {2, 550.5f, true}, {2, 11100.0f, false},
                        {3, 750.0f, false}, {3, 750.5f, true}, {3, 11099.5f, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "stage " << c.stage << " clock " << c.clock);
    ResetPlayerAndEnemies();
    // Stage 2 uses mid slots 0 and 1, stage 3 slots 2 and 3.
    const int a = c.stage == 2 ? 0 : 2, b = a + 1;
    MidEnemyPool[a].HitPoints = 1200.0f;
    StageClock = c.clock;
    // Three random numbers: the variant of a, the variant of b, then the x offset of a's first
    // smoke.
    const std::vector<int> r = PeekRandom(3);
    if (c.stage == 2) {
      RunStage2MidEnemyWaves();
    } else {
      RunStage3MidEnemyWaves();
    }
    for (int slot = 0; slot < MidEnemyCount; ++slot) {
      const bool used = c.open && (slot == a || slot == b);
      EXPECT_EQ(MidEnemyPool[slot].Active, used ? 1 : 0) << slot;
      // The first and last of each used slot's fifteen shot entries, 15 × slot and 15 × slot + 14,
      // start their fire counters at 1.
      EXPECT_EQ(MidEnemyShotPool[15 * slot].FireCounter, used ? 1 : 0) << slot;
      EXPECT_EQ(MidEnemyShotPool[15 * slot + 14].FireCounter, used ? 1 : 0) << slot;
    }
    if (!c.open) continue;
    EXPECT_EQ(MidEnemyPool[a].x, static_cast<float>(layout::X0 + 40));
    EXPECT_EQ(MidEnemyPool[b].x, static_cast<float>(layout::X0 + 240));
    EXPECT_EQ(MidEnemyPool[a].Variant, r[0] % 4);
    EXPECT_EQ(MidEnemyPool[b].Variant, r[1] % 4);
    EXPECT_EQ(MidEnemySmokePool[8 * a].x, MidEnemyPool[a].x + static_cast<float>(r[2] % 40));
    EXPECT_EQ(MidEnemySmokePool[8 * b].Active, 0);
  }
}

// Both mid enemies move and draw each frame; stage 2 draws them as kind 1,
// stage 3 as kind 2.
TEST_F(WaveProgrammeTest, EachStageDrawsItsOwnMidEnemies) {
  struct Case {
    int stage;
    int a;
    int body;
  };
  const Case cases[] = {{2, 0, ImgSzak4}, {3, 2, ImgSzak5}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stage);
    ResetPlayerAndEnemies();
    FrameDelta = Dt;
    SpawnMidEnemy(c.a, 80, 80, 1);
    MidEnemyRecord& e = MidEnemyPool[c.a];
    // With FrameDelta = Dt, one call moves the enemy from 150 to 157.5.
    e.y = 150.0f;
    const int X = layout::X0 + 40;
    const std::uint64_t drawn =
        Drawn(c.stage == 2 ? std::function<void()>(MoveAndDrawStage2MidEnemies) : MoveAndDrawStage3MidEnemies);
    EXPECT_EQ(e.y, 157.5f);
    EXPECT_EQ(drawn, Drawn([&] {
                // The blits use 157, so the drawn y is the stored y with its fraction dropped. Two
                // 20 × 70 flame blits sit 42 above the body at x offsets 12 and 48 and are drawn
                // before the 80 × 80 body.
                DrawBlits({{ImgZfire2, X + 12, 157 - 42, 0, 0, 20, 70},
                           {ImgZfire2, X + 48, 157 - 42, 0, 0, 20, 70},
                           {c.body, X, 157, 0, 0, 80, 80}});
              }));
  }
}

struct FlightCase {
  int slot;
  int kind;
};

// Every slot a stage moves is drawn as the body kind the stage gives it.
TEST_F(WaveProgrammeTest, EachStageDrawsEverySlotAsItsBodyKind) {
  // Stage 1's table covers slots 0 to 14; stages 2 and 3 share one table over slots 0 to 10 and 15
  // to 20.
  const FlightCase stage1[] = {{0, 1},  {1, 1},  {2, 1},  {3, 2},  {4, 2},  {5, 0},  {6, 0}, {7, 0},
                               {8, 0},  {9, 5},  {10, 6}, {11, 0}, {12, 0}, {13, 4}, {14, 4}};
  const FlightCase later[] = {{0, 4}, {1, 4}, {2, 4},  {3, 2},  {4, 2},  {5, 0},  {6, 0},  {7, 0},  {8, 0},
                              {9, 5}, {10, 6}, {15, 7}, {16, 7}, {17, 9}, {18, 9}, {19, 10}, {20, 10}};
  struct Stage {
    const FlightCase* flights;
    int count;
    std::function<void()> run;
  };
  const Stage stages[] = {{stage1, 15, MoveAndDrawStage1SmallEnemies},
                          {later, 17, MoveAndDrawStage2SmallEnemies},
                          {later, 17, MoveAndDrawStage3SmallEnemies}};
  const int X = layout::X0 + 140, Y = 250;
  FrameDelta = 0.0f;
  for (int s = 0; s < 3; ++s) {
    for (int i = 0; i < stages[s].count; ++i) {
      const FlightCase& c = stages[s].flights[i];
      SCOPED_TRACE(testing::Message() << "stage " << s + 1 << " slot " << c.slot);
      ResetPlayerAndEnemies();
      // A zero frame time keeps the enemy at X, Y, so its drawing can be compared with the body
      // laid out at that spot.
      FrameDelta = 0.0f;
      SmallEnemyRecord& e = SmallEnemyPool[c.slot];
      e.x = static_cast<float>(X);
      e.y = static_cast<float>(Y);
      e.Active = 1;
      EXPECT_EQ(Drawn(stages[s].run), Drawn([&] { DrawBlits(BodyAsLaidOut(c.kind, X, Y, 0)); }));
    }
  }
}

// The big enemies' off-screen test uses their taller h: 450 and 660.
TEST_F(WaveProgrammeTest, TheBigEnemiesLeaveOnlyWellBelowTheScreen) {
  struct Case {
    int slot;
    float y;
    bool parked;
  };
  const float H = static_cast<float>(layout::H);
  // Slots 15 and 16 are parked only once y exceeds H + 450, and 19 and 20 only once it exceeds H +
  // 660. Slot 18 is shown to be kept at H + 450, and slot 10 is already parked at H + 81.
  const Case cases[] = {{15, H + 450.0f, false}, {15, H + 451.0f, true}, {18, H + 450.0f, false},
                        {19, H + 660.0f, false}, {20, H + 661.0f, true}, {10, H + 81.0f, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.slot);
    ResetPlayerAndEnemies();
    // A zero frame time means the given y is tested unchanged.
    FrameDelta = 0.0f;
    SmallEnemyPool[c.slot].x = 200.0f;
    SmallEnemyPool[c.slot].y = c.y;
    SmallEnemyPool[c.slot].Active = 1;
    MoveAndDrawStage2SmallEnemies();
    EXPECT_EQ(SmallEnemyPool[c.slot].Active, c.parked ? 0 : 1);
  }
}

// The coins of exactly the slots the stage moves are drawn and moved.
TEST_F(WaveProgrammeTest, EachStageMovesTheCoinsOfItsSlots) {
  struct Stage {
    std::function<void()> run;
    std::vector<int> slots;
  };
  const Stage stages[] = {
      {DrawAndMoveStage1EnemyCoins, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}},
      {DrawAndMoveStage2EnemyCoins, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 15, 16, 17, 18, 19, 20}},
      {DrawAndMoveStage3EnemyCoins, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 15, 16, 17, 18, 19, 20}},
  };
  for (const Stage& stage : stages) {
    ResetPlayerAndEnemies();
    FrameDelta = Dt;
    // Every coin, including the slots a stage skips, is set falling from y 100; afterwards, the
    // moved coins are exactly those whose y changed.
    for (CoinRecord& coin : EnemyCoinPool) {
      coin.y = 100.0f;
      coin.vy = 16.0f;
      coin.Falling = 1;
    }
    stage.run();
    std::vector<int> moved;
    for (int s = 0; s < EnemyCoinCount; ++s) {
      if (EnemyCoinPool[s].y != 100.0f) moved.push_back(s);
    }
    EXPECT_EQ(moved, stage.slots);
  }
}

TEST_F(WaveProgrammeTest, TheStageCallsAreRegisteredForScripts) {
  for (const char* name :
       {"MoveAndDrawStage1SmallEnemies", "RunStage1SmallEnemyWaves", "RunStage1CapsuleWindows",
        "DrawAndMoveStage1EnemyCoins", "RunStage2CapsuleWindows", "RunStage2MidEnemyWaves",
        "MoveAndDrawStage2SmallEnemies", "MoveAndDrawStage2MidEnemies", "RunStage2SmallEnemyWaves",
        "DrawAndMoveStage2EnemyCoins", "RunStage3CapsuleWindows", "RunStage3MidEnemyWaves",
        "MoveAndDrawStage3SmallEnemies", "MoveAndDrawStage3MidEnemies", "RunStage3SmallEnemyWaves",
        "DrawAndMoveStage3EnemyCoins", "SpawnPowerCapsule", "MovePowerCapsule", "UpdatePowerCapsule",
        "DrawStage1Coins", "DrawStage2Coins", "DrawStage3Coins", "MoveStage1Coins", "MoveStage2Coins",
        "MoveStage3Coins"}) {
    // Each stage call must be found by name in the registry.
    EXPECT_NE(registry::FindFunction(name), nullptr) << name;
  }
}

}  // namespace
