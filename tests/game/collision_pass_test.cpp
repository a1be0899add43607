/*
 * Tests AddScore and RunCollisionPass against the game's shared state: score and high score, the
 * ship, the power capsule, the coin pools, the four player shot pools, small and mid enemies, and
 * the boss records with their spark pools. Each test sets up records, runs one or more passes with
 * FrameDelta fixed (0.25 unless changed) and checks scores, flags, hit points, sounds, and where
 * shots moved or were retired to (5000, 5000). Box edges are probed one pixel inside and one
 * outside, so the tables pin each box's inclusive bounds. Pool A holds path shots stepped by a
 * timetable on their PathTimer in groups of 50; pools B, C and D hold shots stepped by Speed and
 * SideStep in groups of 26.
 */
#include <gtest/gtest.h>

#include <climits>

#include "game/collision/collision_pass.h"
#include "game/collision/score.h"
#include "game/effects/effect_state.h"
#include "game/enemies/enemy_state.h"
#include "game/weapons/weapon_state.h"
#include "projectiles/shared/asset_handles.h"
#include "projectiles/shared/coin_state.h"
#include "tests/game/play_fixture.h"

namespace {

class CollisionPassTest : public PlayTest {
 protected:
  void SetUp() override {
    PlayTest::SetUp();
    // One common frame time; the pool A tests set their own where the path timer matters.
    FrameDelta = 0.25f;
  }
};

// AddScore adds, clamps at 999,999,999 and lifts the high score whenever the score passes it: 450
// + 100 makes both 550.
TEST_F(CollisionPassTest, AddScoreStopsAtTheCapAndRaisesTheHighScore) {
  struct Row {
    int score;
    int high;
    int points;
    int scoreAfter;
    int highAfter;
  };
  // 999,999,900 + 558 stops at the cap; a score near INT_MAX also ends at the cap; adding 0 leaves
  // both unchanged.
  const Row rows[] = {
      {0, 500, 100, 100, 500},
      {450, 500, 100, 550, 550},
      {500, 500, 0, 500, 500},
      {999'999'900, 0, 558, 999'999'999, 999'999'999},
      {999'999'999, 999'999'999, 2555, 999'999'999, 999'999'999},
      {INT_MAX - 10, 500, 2555, 999'999'999, 999'999'999},  // set from outside
      {100, 999'999'999, 100, 200, 999'999'999},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(::testing::Message() << row.score << " + " << row.points);
    Score = row.score;
    HighScore = row.high;
    AddScore(row.points);
    EXPECT_EQ(Score, row.scoreAfter);
    EXPECT_EQ(HighScore, row.highAfter);
  }
}

// The ship stands at field (150, 300) once truncated; the capsule is taken within 60 pixels on
// each axis, edges included, only while active and only below y 50.
TEST_F(CollisionPassTest, TheCapsuleIsPickedUpWithinSixtyPixelsOnceBelowFifty) {
  struct Row {
    const char* name;
    float x;
    float y;
    int active;
    bool taken;
  };
  // Ship at field (150, 300), truncated.
  const Row rows[] = {
      {"on the ship", 150.0f, 300.0f, 1, true},       {"60 left", 90.0f, 300.0f, 1, true},
      {"61 left", 89.0f, 300.0f, 1, false},           {"60 right", 210.0f, 300.0f, 1, true},
      {"61 right", 211.0f, 300.0f, 1, false},         {"60 above", 150.0f, 240.0f, 1, true},
      {"61 above", 150.0f, 239.0f, 1, false},         {"60 below", 150.0f, 360.0f, 1, true},
      {"61 below", 150.0f, 361.0f, 1, false},         {"idle", 150.0f, 300.0f, 0, false},
      {"y 50", 150.0f, 50.0f, 1, false},              {"y just over 50", 150.0f, 50.5f, 1, true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Rows near the top move the ship to y 50 so that only the capsule's y limit decides: 50 is
    // refused, 50.5 taken.
    if (row.y < 100.0f) {
      PlaceShip(150.5f, 50.75f);
    } else {
      PlaceShip(150.5f, 300.75f);
    }
    PowerCapsule = PowerCapsuleRecord{static_cast<float>(layout::X0) + row.x, row.y, 0.0f, row.active, 0};
    Score = 0;
    headless::ClearLog();
    RunCollisionPass();
    EXPECT_EQ(PowerCapsule.Collected, row.taken ? 1 : 0);
    // A pickup pays 2555 points and plays the bomb sound once.
    EXPECT_EQ(Score, row.taken ? 2555 : 0);
    EXPECT_EQ(Plays(SndBom), row.taken ? 1 : 0);
  }
}

// A coin pool: its records, how many, and the points each coin pays.
struct CoinPool {
  const char* name;
  CoinRecord* pool;
  int count;
  int points;
};

const CoinPool CoinPools[] = {
    {"enemy coins", EnemyCoinPool, EnemyCoinCount, 558},
    {"stage 1 coins", Stage1CoinPool, StageCoinCount, 1556},
    {"stage 2 coins", Stage2CoinPool, StageCoinCount, 1556},
    {"stage 3 coins", Stage3CoinPool, StageCoinCount, 2556},
};

// The coin box around the ship reaches 60 pixels left, right and below but only 40 above, edges
// included.
TEST_F(CollisionPassTest, ACoinInItsBoxPaysItsPoolsPointsAndPlaysTheBombSound) {
  struct Spot {
    const char* name;
    float dx;  // coin relative to the ship
    float dy;
    bool taken;
  };
  const Spot spots[] = {
      {"60 left", -60.0f, 0.0f, true},  {"61 left", -61.0f, 0.0f, false}, {"60 right", 60.0f, 0.0f, true},
      {"61 right", 61.0f, 0.0f, false}, {"40 above", 0.0f, -40.0f, true}, {"41 above", 0.0f, -41.0f, false},
      {"60 below", 0.0f, 60.0f, true},  {"61 below", 0.0f, 61.0f, false},
  };
  PlaceShip(150.0f, 300.0f);
  for (const CoinPool& pool : CoinPools) {
    for (const Spot& spot : spots) {
      SCOPED_TRACE(::testing::Message() << pool.name << ", " << spot.name);
      // Both resets between spots, so no coin or ship state from the last spot carries over.
      ResetPlayerAndEnemies();
      ResetObjectPools();
      // The last coin of each pool, so the pass must reach the end of every pool.
      CoinRecord& coin = pool.pool[pool.count - 1];
      coin.x = PlayerX + spot.dx;
      coin.y = PlayerY + spot.dy;
      Score = 0;
      headless::ClearLog();
      RunCollisionPass();
      EXPECT_EQ(coin.Collected, spot.taken ? 1 : 0);
      EXPECT_EQ(Score, spot.taken ? pool.points : 0);
      EXPECT_EQ(Plays(SndBom), spot.taken ? 1 : 0);
    }
  }
}

// The pass does not look at Collected: a coin under the ship pays again every
// frame until it is gone.
TEST_F(CollisionPassTest, ACoinPaysOnEveryFrameItTouchesTheShip) {
  PlaceShip(150.0f, 300.0f);
  EnemyCoinPool[3].x = PlayerX;
  EnemyCoinPool[3].y = PlayerY;
  // Three passes over the same coin pay 558 and play the sound each time.
  for (int frame = 1; frame <= 3; ++frame) RunCollisionPass();
  EXPECT_EQ(Score, 3 * 558);
  EXPECT_EQ(Plays(SndBom), 3);
}

// A coin at -10.5 is skipped and one at -10 is taken, so the limit is y >= -10.
TEST_F(CollisionPassTest, ACoinAboveMinusTenIsNotTested) {
  PlaceShip(150.0f, 0.0f);
  EnemyCoinPool[0].x = PlayerX;
  EnemyCoinPool[0].y = -10.5f;
  RunCollisionPass();
  EXPECT_EQ(Score, 0);
  EnemyCoinPool[0].y = -10.0f;
  RunCollisionPass();
  EXPECT_EQ(Score, 558);
}

// One frame of a shot of each group, Speed 10 and SideStep 3.
TEST_F(CollisionPassTest, ShotsOfPoolsBCAndDStepByTheirGroups) {
  struct Row {
    const char* name;
    PlayerShotRecord* pool;
    int group;
    int dx;
    int dy;
  };
  // Pool C's group 0 flies up and groups 1..5 down, drifting left in 1 and 2, right in 4 and 5;
  // pools B and D have three upward groups: straight, left, right.
  const Row rows[] = {
      {"C0", PlayerShotPoolC, 0, 0, -10}, {"C1", PlayerShotPoolC, 1, -3, 10}, {"C2", PlayerShotPoolC, 2, -3, 10},
      {"C3", PlayerShotPoolC, 3, 0, 10},  {"C4", PlayerShotPoolC, 4, 3, 10},  {"C5", PlayerShotPoolC, 5, 3, 10},
      {"B0", PlayerShotPoolB, 0, 0, -10}, {"B1", PlayerShotPoolB, 1, -3, -10}, {"B2", PlayerShotPoolB, 2, 3, -10},
      {"D0", PlayerShotPoolD, 0, 0, -10}, {"D1", PlayerShotPoolD, 1, -3, -10}, {"D2", PlayerShotPoolD, 2, 3, -10},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Groups are 26 records long, so record 26 x group + 7 is inside the wanted group.
    PlayerShotRecord& shot = row.pool[26 * row.group + 7];
    // The fields here are x, y, SideStep, Speed and Active.
    shot = PlayerShotRecord{100, 200, 3, 10, 1};
    RunCollisionPass();
    EXPECT_EQ(shot.x, 100 + row.dx);
    EXPECT_EQ(shot.y, 200 + row.dy);
    EXPECT_EQ(shot.Active, 1);
    // An inactive shot is not stepped.
    shot.Active = 0;
    RunCollisionPass();
    EXPECT_EQ(shot.y, 200 + row.dy);
  }
}

// Pool C's rear shots leave at the bottom; nothing else is retired below.
TEST_F(CollisionPassTest, ShotsAreRetiredPastTheTopAndOnlyPoolCPastTheBottom) {
  struct Row {
    const char* name;
    PlayerShotRecord* record;
    int y;  // where the shot lands after its step of 10
    bool retired;
  };
  const int H = layout::H;
  const Row rows[] = {
      {"C forward at -60", &PlayerShotPoolC[1], -60, false},  {"C forward at -61", &PlayerShotPoolC[1], -61, true},
      {"C rear at H", &PlayerShotPoolC[79], H, false},        {"C rear at H + 1", &PlayerShotPoolC[79], H + 1, true},
      {"B forward at -61", &PlayerShotPoolB[1], -61, true},   {"D forward at -61", &PlayerShotPoolD[1], -61, true},
      {"B at -60", &PlayerShotPoolB[1], -60, false},          {"D side at -60", &PlayerShotPoolD[30], -60, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Only this record flies downwards, so its start sits 10 above where it must land instead of
    // 10 below.
    const bool down = row.record == &PlayerShotPoolC[79];
    *row.record = PlayerShotRecord{100, row.y + (down ? -10 : 10), 0, 10, 1};
    RunCollisionPass();
    EXPECT_EQ(row.record->Active, row.retired ? 0 : 1);
    // A retired shot is moved to (5000, 5000).
    EXPECT_EQ(row.record->x, row.retired ? 5000 : 100);
    EXPECT_EQ(row.record->y, row.retired ? 5000 : row.y);
  }
  // Pools B and D keep flying downwards off the screen: nothing retires them.
  PlayerShotPoolB[1] = PlayerShotRecord{100, H + 5, 0, -10, 1};
  RunCollisionPass();
  EXPECT_EQ(PlayerShotPoolB[1].Active, 1);
  EXPECT_EQ(PlayerShotPoolB[1].y, H + 15);
}

// A shot flies on through small enemies, scoring each; a boss stops it.
TEST_F(CollisionPassTest, AShotScoresEverySmallEnemyItCrossesAndStopsAtABoss) {
  SmallEnemyPool[2].x = 100.0f;
  SmallEnemyPool[2].y = 150.0f;
  SmallEnemyPool[17].x = 120.0f;
  SmallEnemyPool[17].y = 160.0f;
  SmallEnemyPool[5].x = 120.0f;
  SmallEnemyPool[5].y = 9.5f;  // above 10: not tested
  PlayerShotRecord& shot = PlayerShotPoolB[3];
  // (110, 120) lies inside both enemies' boxes.
  shot = PlayerShotRecord{110, 130, 0, 10, 1};  // lands on (110, 120)
  RunCollisionPass();
  EXPECT_EQ(SmallEnemyPool[2].Destroyed, 1);
  EXPECT_EQ(SmallEnemyPool[17].Destroyed, 1);
  EXPECT_EQ(SmallEnemyPool[5].Destroyed, 0);
  EXPECT_EQ(Score, 200);
  EXPECT_EQ(shot.Active, 1);
  EXPECT_EQ(shot.y, 120);

  // Boss 1 at the origin reaches (110, 110) on the next step.
  PlaceBoss(Boss1, 0.0f, 0.0f);
  RunCollisionPass();  // (110, 110): still both enemies, and Boss1
  // Each small enemy pays 100 again, plus 100 for the boss, which also takes 25 hit points and
  // stops the shot.
  EXPECT_EQ(Score, 200 + 200 + 100);
  EXPECT_EQ(Boss1.HitFlag, 1);
  EXPECT_EQ(Boss1.HitPoints, 975.0f);
  EXPECT_EQ(shot.Active, 0);
  EXPECT_EQ(shot.x, 5000);
  EXPECT_EQ(shot.y, 5000);
}

// Each hit costs a mid enemy 25 hit points and pays 100, without stopping the shot; from 40 it
// goes to 15 and then -10, when it is marked destroyed.
TEST_F(CollisionPassTest, AMidEnemyLosesHitPointsWhileAShotCrossesIt) {
  MidEnemyPool[2] = MidEnemyRecord{};
  MidEnemyPool[2].x = 200.0f;
  MidEnemyPool[2].y = 200.0f;
  MidEnemyPool[2].HitPoints = 40.0f;
  struct Row {
    int x;
    int y;  // after the step
    bool hit;
  };
  // The shot box: -60 .. +60 across, -80 .. +50 down.
  const Row rows[] = {{140, 150, true}, {139, 150, false}, {260, 150, true}, {261, 150, false},
                      {200, 120, true}, {200, 119, false}, {200, 250, true}, {200, 251, false}};
  // Tracks the expected hit points across the rows, since hits add up.
  float hitPoints = 40.0f;
  for (const Row& row : rows) {
    SCOPED_TRACE(::testing::Message() << "(" << row.x << ", " << row.y << ")");
    PlayerShotPoolC[1] = PlayerShotRecord{row.x, row.y + 10, 0, 10, 1};
    Score = 0;
    RunCollisionPass();
    if (row.hit) hitPoints -= 25.0f;
    EXPECT_EQ(Score, row.hit ? 100 : 0);
    EXPECT_EQ(MidEnemyPool[2].HitPoints, hitPoints);
    EXPECT_EQ(MidEnemyPool[2].Destroyed, hitPoints <= 0.0f ? 1 : 0);
    EXPECT_EQ(PlayerShotPoolC[1].Active, 1);
  }
}

// Each pool's boss box edges and points: B and C 100, D 50, A 50 (Boss2 250,
// 250, 60, 60); A reaches 40 pixels further right and is not retired.
TEST_F(CollisionPassTest, EachPoolMeetsEachBossBoxAtItsEdges) {
  struct Boss {
    const char* name;
    BossRecord* boss;
    int left;
    int right;
    int rightPath;
    int heavy;
    int light;
    FragmentRecord* sparks;
  };
  // left and right are box bounds from the truncated boss x; pool A's right bound reaches 40
  // further; B and C pay heavy points, A and D light ones.
  const Boss bosses[] = {
      {"Boss1", &Boss1, 80, 300, 340, 100, 50, Boss1SparkPool},
      {"SpareBoss1", &SpareBoss1, 80, 320, 360, 100, 50, SpareBoss1SparkPool},
      {"Boss3", &Boss3, 80, 300, 340, 100, 50, Boss3SparkPool},
      {"SpareBoss2", &SpareBoss2, 50, 270, 310, 100, 50, SpareBoss2SparkPool},
      {"Boss2", &Boss2, 50, 390, 430, 250, 60, Boss2SparkPool},
  };
  enum Pool { A, B, C, D };
  const int bx = -200;
  const int by = 100;
  for (const Boss& b : bosses) {
    for (const Pool pool : {A, B, C, D}) {
      const int right = pool == A ? b.rightPath : b.right;
      const int points = pool == A || pool == D ? b.light : b.heavy;
      struct Point {
        int x;
        int y;
        bool hit;
      };
      const Point points_[] = {
          {bx + b.left, by + 100, true},       {bx + b.left - 1, by + 100, false},
          {bx + right, by + 100, true},        {bx + right + 1, by + 100, false},
          {bx + b.left + 5, by + 10, true},    {bx + b.left + 5, by + 9, false},
          {bx + b.left + 5, by + 200, true},   {bx + b.left + 5, by + 201, false},
      };
      for (const Point& p : points_) {
        SCOPED_TRACE(::testing::Message() << b.name << " pool " << "ABCD"[pool] << " at (" << p.x - bx << ", "
                                          << p.y - by << ")");
        ResetPlayerAndEnemies();
        ResetObjectPools();
        // y 100.75 truncates to 100, so by holds as the boss's y.
        PlaceBoss(*b.boss, static_cast<float>(bx), static_cast<float>(by) + 0.75f);
        Score = 0;
        // Each shot stands still: path timer in a gap, or speed 0.
        int* active = nullptr;
        int* sx = nullptr;
        if (pool == A) {
          // A PathTimer of 3.5 falls between two windows and FrameDelta 0 keeps it there, so the
          // shot does not step.
          PlayerShotPoolA[120] = RayShotRecord{p.x, p.y, 3.5f, 1};
          FrameDelta = 0.0f;
          active = &PlayerShotPoolA[120].Active;
          sx = &PlayerShotPoolA[120].x;
        } else {
          PlayerShotRecord* records = pool == B ? PlayerShotPoolB : pool == C ? PlayerShotPoolC : PlayerShotPoolD;
          records[1] = PlayerShotRecord{p.x, p.y, 0, 0, 1};
          FrameDelta = 0.25f;
          active = &records[1].Active;
          sx = &records[1].x;
        }
        RunCollisionPass();
        EXPECT_EQ(b.boss->HitFlag, p.hit ? 1 : 0);
        EXPECT_EQ(Score, p.hit ? points : 0);
        if (pool == A) {
          EXPECT_EQ(*active, 1);
          EXPECT_EQ(*sx, p.x);
          // Each path shot owns 30 sparks starting at shot x 30, so shot 120's first spark is at
          // 3600.
          EXPECT_EQ(b.sparks[120 * 30].Active, p.hit ? 1 : 0);
        } else {
          EXPECT_EQ(*active, p.hit ? 0 : 1);
          EXPECT_EQ(*sx, p.hit ? 5000 : p.x);
          EXPECT_EQ(b.boss->HitPoints, p.hit ? 975.0f : 1000.0f);
        }
      }
    }
  }
}

// A path shot inside a boss keeps paying and wearing it down frame after
// frame, and throws sparks from every path shot's position as it stands at
// that moment: shots before it in the pool have moved this frame, shots after
// it not yet.
TEST_F(CollisionPassTest, APathShotInsideABossHitsEveryFrameAndThrowsSparks) {
  PlaceBoss(Boss2, 0.0f, 0.0f);
  // Path shots in pool 100 belong to group 2, whose last window ends at 250, so a timer of 310
  // stands still.
  FrameDelta = 0.5f;                                          // path timer +10 a frame
  PlayerShotPoolA[100] = RayShotRecord{100, 30, 300.0f, 1};   // past its path: stands
  PlayerShotPoolA[60] = RayShotRecord{-400, 200, 0.0f, 1};    // steps (+3, -6) first
  PlayerShotPoolA[160] = RayShotRecord{-300, 250, 0.0f, 1};   // steps only after
  for (int frame = 1; frame <= 3; ++frame) {
    RunCollisionPass();
    // Boss 2 pays pool A's light 60 points and loses 1.5 hit points on each frame the shot stays
    // inside.
    EXPECT_EQ(Score, 60 * frame);
    EXPECT_EQ(Boss2.HitPoints, 1000.0f - 1.5f * static_cast<float>(frame));
    EXPECT_EQ(Boss2.HitFlag, 1);
    EXPECT_EQ(PlayerShotPoolA[100].Active, 1);
  }
  struct Group {
    int shot;
    float x;
    float y;
  };
  // Filled on the first frame; later frames find them busy.
  for (const Group& g : {Group{100, 123.0f, 30.0f}, Group{60, -374.0f, 194.0f}, Group{160, -277.0f, 250.0f},
                         Group{0, -477.0f, 500.0f}}) {
    SCOPED_TRACE(g.shot);
    for (int k = 0; k < 3; ++k) {
      const FragmentRecord& spark = Boss2SparkPool[g.shot * 30 + k];
      EXPECT_EQ(spark.Active, 1);
      EXPECT_EQ(spark.x, g.x);
      EXPECT_EQ(spark.y, g.y);
    }
    EXPECT_EQ(Boss2SparkPool[g.shot * 30 + 3].Active, 0);
  }
  // Only the hit boss's own spark pool is filled.
  for (const FragmentRecord& spark : Boss1SparkPool) EXPECT_EQ(spark.Active, 0);
}

// At most one step a frame, picked by the path timer after its advance;
// windows are closed, and between two of them the shot stands still.
TEST_F(CollisionPassTest, PathShotsStepByTheirTimetableWindows) {
  struct Row {
    int group;
    float t;
    int dx;
    int dy;
  };
  // Window bounds are included: group 0 steps (-6, 0) at 3 and (-6, -3) at 4 but stands at 3.5;
  // past the last window (200 for group 0) it stops.
  const Row rows[] = {
      {0, 0.0f, -6, 0},    {0, 3.0f, -6, 0},    {0, 3.5f, 0, 0},    {0, 4.0f, -6, -3},  {0, 6.0f, -6, -3},
      {0, 6.5f, 0, 0},     {0, 7.0f, -6, -6},   {0, 10.0f, -3, -6}, {0, 13.0f, 0, -6},  {0, 16.0f, 1, -6},
      {0, 19.0f, 2, -6},   {0, 21.5f, 0, 0},    {0, 22.0f, 3, -6},  {0, 24.5f, 0, 0},   {0, 25.0f, 4, -6},
      {0, 27.5f, 0, 0},    {0, 28.0f, 5, -6},   {0, 200.0f, 5, -6}, {0, 200.5f, 0, 0},  {1, 0.0f, 6, 0},
      {1, 4.0f, 6, -3},    {1, 12.0f, 3, -6},   {1, 18.0f, -1, -6}, {1, 24.0f, -3, -6}, {1, 28.0f, -5, -6},
      {1, 200.0f, -5, -6}, {1, 201.0f, 0, 0},   {2, 3.0f, -6, 0},   {2, 9.0f, -6, -6},  {2, 21.0f, 2, -6},
      {2, 22.0f, 3, -6},   {2, 24.5f, 3, -6},   {2, 100.0f, 3, -6}, {2, 250.0f, 3, -6}, {2, 250.5f, 0, 0},
      {3, 15.0f, 0, -6},   {3, 21.5f, 0, 0},    {3, 24.5f, -3, -6}, {3, 250.0f, -3, -6}, {3, 251.0f, 0, 0},
  };
  // With no time passing, the timer stays at the row's value and alone picks the step.
  FrameDelta = 0.0f;
  for (const Row& row : rows) {
    SCOPED_TRACE(::testing::Message() << "group " << row.group << " t " << row.t);
    // Pool A groups are 50 records long.
    RayShotRecord& shot = PlayerShotPoolA[50 * row.group + 7];
    shot = RayShotRecord{100, 300, row.t, 1};
    RunCollisionPass();
    EXPECT_EQ(shot.x, 100 + row.dx);
    EXPECT_EQ(shot.y, 300 + row.dy);
    EXPECT_EQ(shot.PathTimer, row.t);
    shot.Active = 0;
  }
}

TEST_F(CollisionPassTest, ThePathTimerRunsTwentyASecondBeforeTheStep) {
  FrameDelta = 0.05f;
  RayShotRecord& shot = PlayerShotPoolA[3];
  shot = RayShotRecord{100, 300, 3.0f, 1};
  // 0.05 s at twenty a second adds 1, so the timer goes from 3 to 4 and takes that window's step
  // of (-6, -3).
  RunCollisionPass();  // t 4: the second window
  EXPECT_EQ(shot.PathTimer, 4.0f);
  EXPECT_EQ(shot.x, 94);
  EXPECT_EQ(shot.y, 297);
}

TEST_F(CollisionPassTest, APathShotIsRetiredAboveMinusSixtyWithItsTimerCleared) {
  FrameDelta = 0.0f;
  RayShotRecord& shot = PlayerShotPoolA[3];
  shot = RayShotRecord{100, -54, 8.0f, 1};
  // -54 - 6 lands on -60, which is still kept; the next step to -66 retires the shot and clears
  // its timer.
  RunCollisionPass();
  EXPECT_EQ(shot.y, -60);
  EXPECT_EQ(shot.Active, 1);
  RunCollisionPass();
  EXPECT_EQ(shot.Active, 0);
  EXPECT_EQ(shot.x, 5000);
  EXPECT_EQ(shot.y, 5000);
  EXPECT_EQ(shot.PathTimer, 0.0f);
}

}  // namespace
