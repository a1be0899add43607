#include <gtest/gtest.h>

#include <vector>

#include "engine/app_frame.h"
#include "engine/ox_input.h"
#include "game/weapons/volley_cyclers.h"
#include "game/weapons/weapon_state.h"
#include "platform/window.h"
#include "projectiles/shared/asset_handles.h"
#include "tests/game/play_fixture.h"
#include "tools/harness/program_harness.h"

namespace {

// A cycler, its counter, its fire points (k x spacing, k = 1 .. volleys) and
// the record that volley k always arms, powered or not.
struct CyclerCase {
  const char* name;
  void (*cycle)();
  int* counter;
  int spacing;
  int volleys;
  int* (*active)(int k);
};

const CyclerCase Cyclers[] = {
    {"A", CycleShotVolleyA, &VolleyCounterA, 3, 49, [](int k) { return &PlayerShotPoolA[100 + k].Active; }},
    {"B", CycleShotVolleyB, &VolleyCounterB, 4, 25, [](int k) { return &PlayerShotPoolB[k].Active; }},
    {"C", CycleShotVolleyC, &VolleyCounterC, 4, 25, [](int k) { return &PlayerShotPoolC[k].Active; }},
    {"D", CycleShotVolleyD, &VolleyCounterD, 4, 25, [](int k) { return &PlayerShotPoolD[k].Active; }},
};

// The volley a call fired, seen as the one probe record that went active; 0
// for none, -1 for more than one.
int CallAndSeeVolley(const CyclerCase& c) {
  std::vector<int> before;
  for (int k = 0; k <= c.volleys; ++k) before.push_back(*c.active(k));
  c.cycle();
  int fired = 0;
  for (int k = 0; k <= c.volleys; ++k) {
    if (before[k] == 0 && *c.active(k) == 1) fired = fired == 0 ? k : -1;
  }
  return fired;
}

void ParkAllShots() {
  for (RayShotRecord& shot : PlayerShotPoolA) shot.Active = 0;
  for (PlayerShotRecord& shot : PlayerShotPoolB) shot.Active = 0;
  for (PlayerShotRecord& shot : PlayerShotPoolC) shot.Active = 0;
  for (PlayerShotRecord& shot : PlayerShotPoolD) shot.Active = 0;
}

using VolleyCyclerTest = PlayTest;

TEST_F(VolleyCyclerTest, EachCyclerFiresVolleyKAtKTimesItsSpacingThenWrapsToZero) {
  for (const CyclerCase& c : Cyclers) {
    SCOPED_TRACE(c.name);
    const int cycle = c.spacing * c.volleys;
    for (int call = 1; call <= cycle; ++call) {
      const int expected = call % c.spacing == 0 ? call / c.spacing : 0;
      ASSERT_EQ(CallAndSeeVolley(c), expected) << "call " << call;
      ASSERT_EQ(*c.counter, call == cycle ? 0 : call) << "call " << call;
    }
    // The next cycle starts over at volley 1, once its record is free again.
    ParkAllShots();
    for (int call = 1; call < c.spacing; ++call) EXPECT_EQ(CallAndSeeVolley(c), 0);
    EXPECT_EQ(CallAndSeeVolley(c), 1);
    EXPECT_EQ(*c.counter, c.spacing);
    // Record 0 of a group is never armed.
    EXPECT_EQ(*c.active(0), 0);
  }
}

TEST_F(VolleyCyclerTest, ACounterCarriesOnAfterAPause) {
  VolleyCounterB = 7;
  CycleShotVolleyB();
  EXPECT_EQ(VolleyCounterB, 8);
  EXPECT_EQ(PlayerShotPoolB[2].Active, 1);
}

TEST_F(VolleyCyclerTest, ARecordStillFlyingIsSkippedAndItsVolleyIsNotRepeated) {
  PlayerShotPoolB[1].Active = 1;
  PlayerShotPoolB[1].x = 33;
  PlayerShotPoolB[1].y = 44;
  for (int call = 0; call < 8; ++call) CycleShotVolleyB();
  EXPECT_EQ(PlayerShotPoolB[1].x, 33);
  EXPECT_EQ(PlayerShotPoolB[1].y, 44);
  EXPECT_EQ(PlayerShotPoolB[2].Active, 1);
  EXPECT_EQ(Plays(SndShot), 1);
  // Once record 1 is free, the cycle does not go back for it.
  PlayerShotPoolB[1].Active = 0;
  for (int call = 0; call < 4; ++call) CycleShotVolleyB();
  EXPECT_EQ(PlayerShotPoolB[1].Active, 0);
  EXPECT_EQ(PlayerShotPoolB[3].Active, 1);
}

// The bombs armed by one call, as the first bomb of each group armed.
std::vector<int> GroupsFiredByOneBombCall() {
  for (BombRecord& bomb : PlayerBombPool) bomb.Active = 0;
  CycleBombVolley();
  std::vector<int> groups;
  for (int b = 0; b < 40; ++b) {
    if (PlayerBombPool[b].Active == 1) {
      if (b % 5 == 0) groups.push_back(b / 5);
      EXPECT_EQ(PlayerBombPool[b - b % 5].Active, 1) << "bomb " << b << " without its group";
    }
  }
  for (int b = 40; b < 80; ++b) EXPECT_EQ(PlayerBombPool[b].Active, 0);
  return groups;
}

TEST_F(VolleyCyclerTest, TheBombCyclerFiresGroupsOneToSevenThenAllEightIn48Calls) {
  for (int n = 1; n <= 48; ++n) {
    std::vector<int> expected;
    if (n % 3 == 0 && n >= 3 && n <= 21) expected = {n / 3};
    if (n % 3 == 0 && n >= 24 && n <= 45) expected = {(n - 24) / 3};
    EXPECT_EQ(GroupsFiredByOneBombCall(), expected) << "n " << n;
    EXPECT_EQ(BombVolleyCounter, n == 48 ? 0 : n);
  }
  // The cycle starts again with group 1.
  EXPECT_EQ(GroupsFiredByOneBombCall(), std::vector<int>{});
  EXPECT_EQ(GroupsFiredByOneBombCall(), std::vector<int>{});
  EXPECT_EQ(GroupsFiredByOneBombCall(), std::vector<int>{1});
}

TEST_F(VolleyCyclerTest, HeldMFiresBombsZeroToFourFirstAt24AndReFiresOnlyIdleBombs) {
  for (int n = 1; n <= 23; ++n) CycleBombVolley();
  EXPECT_EQ(PlayerBombPool[0].Active, 0);
  EXPECT_EQ(PlayerBombPool[5].Active, 1);
  CycleBombVolley();
  for (int b = 0; b < 5; ++b) EXPECT_EQ(PlayerBombPool[b].Active, 1) << b;
  // Group 1 is still in flight from n = 3, so n = 27 leaves it alone.
  PlayerBombPool[5].x = 123;
  for (int n = 25; n <= 27; ++n) CycleBombVolley();
  EXPECT_EQ(PlayerBombPool[5].x, 123);
}

// The fire keys as a stage frame reads them: after the present, the game keys
// are polled and drive the game's own cyclers.
void PollingFrame() {
  oxDraw::Present();
  ReadGameKeys();
}

class FireKeyTest : public PlayTest {
 protected:
  void SetUp() override {
    PlayTest::SetUp();
    SceneTable[1] = PollingFrame;
    for (int& state : KeyStateTable) state = KeyUp;
    MouseLeftHeld = 0;
    MouseRightHeld = 0;
  }
  void TearDown() override {
    MouseLeftHeld = 0;
    MouseRightHeld = 0;
    PlayTest::TearDown();
  }
};

TEST_F(FireKeyTest, EveryFireKeyAndButtonDrivesItsPoolWithTheShotSound) {
  struct Row {
    const char* name;
    int key;        // 0: a mouse button
    int* button;
    int* active;    // the record the first volley arms
    int* counter;
    bool sound;
  };
  const Row rows[] = {
      {"N", 'N', nullptr, &PlayerShotPoolA[101].Active, &VolleyCounterA, false},
      {"V", 'V', nullptr, &PlayerShotPoolB[1].Active, &VolleyCounterB, true},
      {"B", 'B', nullptr, &PlayerShotPoolC[1].Active, &VolleyCounterC, true},
      {"Ctrl", plat::vk::Control, nullptr, &PlayerShotPoolC[1].Active, &VolleyCounterC, true},
      {"right button", 0, &MouseRightHeld, &PlayerShotPoolC[1].Active, &VolleyCounterC, true},
      {"C", 'C', nullptr, &PlayerShotPoolD[1].Active, &VolleyCounterD, true},
      {"Shift", plat::vk::Shift, nullptr, &PlayerShotPoolD[1].Active, &VolleyCounterD, true},
      {"left button", 0, &MouseLeftHeld, &PlayerShotPoolD[1].Active, &VolleyCounterD, true},
      {"M", 'M', nullptr, &PlayerBombPool[5].Active, &BombVolleyCounter, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    ResetPlayerAndEnemies();
    headless::ClearLog();
    if (row.key != 0) harness::PressKey(row.key);
    ASSERT_TRUE(harness::RunFrame());  // the key's first frame is not yet held
    if (row.button != nullptr) *row.button = 1;
    const int spacing = row.counter == &VolleyCounterA || row.counter == &BombVolleyCounter ? 3 : 4;
    for (int held = 1; held < spacing; ++held) ASSERT_TRUE(harness::RunFrame());
    EXPECT_EQ(*row.active, 0);
    ASSERT_TRUE(harness::RunFrame());
    EXPECT_EQ(*row.counter, spacing);
    EXPECT_EQ(*row.active, 1);
    EXPECT_EQ(Plays(SndShot), row.sound ? 1 : 0);
    if (row.key != 0) harness::ReleaseKey(row.key);
    if (row.button != nullptr) *row.button = 0;
    ASSERT_TRUE(harness::RunFrame());
    ASSERT_TRUE(harness::RunFrame());
  }
}

TEST_F(FireKeyTest, ShiftAndCHeldTogetherFireEverySecondFrame) {
  harness::PressKey(plat::vk::Shift);
  harness::PressKey('C');
  ASSERT_TRUE(harness::RunFrame());
  for (int frame = 1; frame <= 8; ++frame) {
    ASSERT_TRUE(harness::RunFrame());
    EXPECT_EQ(VolleyCounterD, 2 * frame);
    int volleys = 0;
    for (int k = 0; k < 26; ++k) volleys += PlayerShotPoolD[k].Active;
    EXPECT_EQ(volleys, frame / 2) << "frame " << frame;
  }
  EXPECT_EQ(Plays(SndShot), 4);
}

}  // namespace
