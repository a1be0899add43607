/*
 * Tests the player's four volley functions through the PlayTest fixture, which boots the program
 * with every pool parked and the ship in play. Each case resets the player and enemies, sets the
 * powered state and places the ship at a fractional field position. It then calls a Fire function
 * with record indices and reads back the armed records, the sound log, the muzzle-flash counters
 * and the beam anchors. Volleys() holds the expected offsets and side steps so one loop checks
 * pools B, C and D, and FillKept marks SideStep and Speed beforehand so a field the arming leaves
 * alone still reads Kept.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "game/weapons/fire_shots.h"
#include "game/weapons/weapon_state.h"
#include "projectiles/shared/asset_handles.h"
#include "tests/game/play_fixture.h"

namespace {

// Differs from every speed (10, 20) and side step (1 to 6) the volleys write, so an unwritten
// field cannot pass by accident.
constexpr int Kept = 77;  // what SideStep and Speed hold before the volley

// One record of a volley: where it lands from the ship's truncated corner,
// whether it needs the powered state, and its side step unpowered and powered
// (Kept where the arming does not write it).
struct Armed {
  PlayerShotRecord* record;
  int dx;
  int dy;
  bool poweredOnly;
  // Pool B's outer records, for example, step 3 unpowered and 6 powered; the forward record keeps
  // Kept in both states.
  int step;
  int stepPowered;
};

// One volley: its name for the failure trace, the call that fires it, and the records it is
// expected to arm, forward record first.
struct Volley {
  const char* name;
  std::function<void()> fire;
  std::vector<Armed> records;
};

std::vector<Volley> Volleys() {
  // Each later group's record lies 26 further on: with k = 5, volley B arms records 5, 31 and 57.
  constexpr int k = 5;
  return {
      {"B",
       [] { FirePlayerShotB(k, 26 + k, 52 + k); },
       {{&PlayerShotPoolB[k], 0, -38, false, Kept, Kept},
        {&PlayerShotPoolB[26 + k], -30, -38, true, 3, 6},
        {&PlayerShotPoolB[52 + k], 30, -38, true, 3, 6}}},
      {"C",
       [] { FirePlayerShotC(k, 26 + k, 52 + k, 78 + k, 104 + k, 130 + k); },
       {{&PlayerShotPoolC[k], 0, -38, false, Kept, Kept},
        {&PlayerShotPoolC[26 + k], -15, 28, false, 2, 4},
        {&PlayerShotPoolC[52 + k], -15, 28, false, 1, 2},
        {&PlayerShotPoolC[78 + k], 0, 28, false, Kept, Kept},
        {&PlayerShotPoolC[104 + k], 15, 28, false, 1, 2},
        {&PlayerShotPoolC[130 + k], 15, 28, false, 2, 4}}},
      {"D",
       [] { FirePlayerShotD(k, 26 + k, 52 + k); },
       {{&PlayerShotPoolD[k], 0, -38, false, Kept, Kept},
        {&PlayerShotPoolD[26 + k], -15, -38, true, 2, 4},
        {&PlayerShotPoolD[52 + k], 15, -38, true, 2, 4}}},
  };
}

// Marks SideStep and Speed of the records in pools B, C and D so the checks can tell which records
// the volley wrote.
void FillKept() {
  for (PlayerShotRecord* pool : {PlayerShotPoolB, PlayerShotPoolC, PlayerShotPoolD}) {
    const int count = pool == PlayerShotPoolC ? PlayerShotCountC : PlayerShotCountB;
    for (int i = 0; i < count; ++i) {
      pool[i].SideStep = Kept;
      pool[i].Speed = Kept;
    }
  }
}

// Both flags move together here: "powered" means both at 1 and "unpowered" both at 0.
void SetPowered(bool powered) {
  SpecialWeaponOn = powered ? 1 : 0;
  ShotLevelUp = powered ? 1 : 0;
}

class FireShotsTest : public PlayTest {};

TEST_F(FireShotsTest, EachVolleyArmsItsRecordsAtTheirOffsetsWithTheirSpeedsAndSteps) {
  for (const bool powered : {false, true}) {
    for (const Volley& volley : Volleys()) {
      SCOPED_TRACE(::testing::Message() << volley.name << (powered ? " powered" : " unpowered"));
      // Returns every record to idle, since a record still Active from the previous volley would
      // be left as it is.
      ResetPlayerAndEnemies();
      FillKept();
      SetPowered(powered);
      // A fraction and a layout offset: the corner is truncated first.
      PlaceShip(150.9f, 300.6f);
      volley.fire();
      for (std::size_t g = 0; g < volley.records.size(); ++g) {
        SCOPED_TRACE(::testing::Message() << "group " << g);
        const Armed& a = volley.records[g];
        const PlayerShotRecord& shot = *a.record;
        // A powered-only record that was skipped stays at its park x of -500 and keeps the Kept
        // speed.
        if (a.poweredOnly && !powered) {
          EXPECT_EQ(shot.Active, 0);
          EXPECT_EQ(shot.x, -500);
          EXPECT_EQ(shot.Speed, Kept);
          continue;
        }
        EXPECT_EQ(shot.Active, 1);
        // With the ship at X0 + 150.9 the corner truncates to X0 + 150, so B's left outer record,
        // dx -30, lands at X0 + 120.
        EXPECT_EQ(shot.x, layout::X0 + 150 + a.dx);
        // y 300.6 truncates to 300: forward records land at 262 and C's rear ones at 328.
        EXPECT_EQ(shot.y, 300 + a.dy);
        // Every armed record gets speed 10 unpowered and 20 powered, whatever its group.
        EXPECT_EQ(shot.Speed, powered ? 20 : 10);
        EXPECT_EQ(shot.SideStep, powered ? a.stepPowered : a.step);
      }
    }
  }
}

// Pool A: records 1 and 51 arm only while powered, 101 and 151 in both states.
TEST_F(FireShotsTest, PathShotsArmTheirOuterGroupsOnlyWhilePowered) {
  for (const bool powered : {false, true}) {
    SCOPED_TRACE(powered ? "powered" : "unpowered");
    ResetPlayerAndEnemies();
    SetPowered(powered);
    PlaceShip(20.25f, 400.5f);
    FirePlayerShotA(1, 51, 101, 151);
    struct Row {
      int record;
      int dx;
      bool poweredOnly;
    };
    for (const Row& row : {Row{1, 12, true}, Row{51, 28, true}, Row{101, 12, false}, Row{151, 28, false}}) {
      SCOPED_TRACE(row.record);
      const RayShotRecord& shot = PlayerShotPoolA[row.record];
      if (row.poweredOnly && !powered) {
        EXPECT_EQ(shot.Active, 0);
        continue;
      }
      EXPECT_EQ(shot.Active, 1);
      EXPECT_EQ(shot.x, layout::X0 + 20 + row.dx);
      // 400.5 truncates to 400, and every record starts 10 below it.
      EXPECT_EQ(shot.y, 410);
      // An armed record restarts its path at time 0.
      EXPECT_EQ(shot.PathTimer, 0.0f);
    }
  }
  // Pool A plays no shot sound and raises none of the B, C and D flashes.
  EXPECT_EQ(Plays(SndShot), 0);
  EXPECT_EQ(MuzzleFlashB + MuzzleFlashC + MuzzleFlashD, 0);
}

TEST_F(FireShotsTest, AnActiveRecordIsLeftAsItIs) {
  SetPowered(true);
  // Fields in order x, y, SideStep, Speed, Active, as the checks below read them: a busy outer
  // record of volley B.
  PlayerShotPoolB[26 + 3] = PlayerShotRecord{11, 22, 33, 44, 1};
  PlayerShotPoolA[103] = RayShotRecord{5, 6, 2.5f, 1};
  // Only the idle records 3 and 55 are armed; 29 keeps every field it had.
  FirePlayerShotB(3, 29, 55);
  // Record 103 is busy, so its x and path time survive; 153 is idle and gets armed.
  FirePlayerShotA(3, 53, 103, 153);
  const PlayerShotRecord& b = PlayerShotPoolB[29];
  EXPECT_EQ(b.x, 11);
  EXPECT_EQ(b.y, 22);
  EXPECT_EQ(b.SideStep, 33);
  EXPECT_EQ(b.Speed, 44);
  EXPECT_EQ(PlayerShotPoolA[103].x, 5);
  EXPECT_EQ(PlayerShotPoolA[103].PathTimer, 2.5f);
  EXPECT_EQ(PlayerShotPoolB[55].Active, 1);
  EXPECT_EQ(PlayerShotPoolA[153].Active, 1);
}

// The shot sound and the muzzle flashes come with the forward record only
// when it was idle and is armed now; pool C's rear centre shot raises pool
// D's flash.
TEST_F(FireShotsTest, SoundAndFlashesFollowTheRecordsActuallyArmed) {
  struct Row {
    const char* name;
    std::function<void()> fire;
    int* forwardActive;
    int* rearCentreActive;  // pool C only
    int* flash;
  };
  const Row rows[] = {
      {"B", [] { FirePlayerShotB(2, 28, 54); }, &PlayerShotPoolB[2].Active, nullptr, &MuzzleFlashB},
      {"C", [] { FirePlayerShotC(2, 28, 54, 80, 106, 132); }, &PlayerShotPoolC[2].Active, &PlayerShotPoolC[80].Active,
       &MuzzleFlashC},
      {"D", [] { FirePlayerShotD(2, 28, 54); }, &PlayerShotPoolD[2].Active, nullptr, &MuzzleFlashD},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Each pool is fired once with its forward record idle and once with it already Active.
    for (const bool forwardBusy : {false, true}) {
      SCOPED_TRACE(forwardBusy ? "forward record busy" : "forward record idle");
      ResetPlayerAndEnemies();
      headless::ClearLog();
      *row.forwardActive = forwardBusy ? 1 : 0;
      row.fire();
      // Exactly one shot sound for an idle forward record and none for a busy one; the bomb sound
      // never plays.
      EXPECT_EQ(Plays(SndShot), forwardBusy ? 0 : 1);
      EXPECT_EQ(Plays(SndBom), 0);
      EXPECT_EQ(*row.flash, forwardBusy ? 0 : 1);
      if (row.rearCentreActive != nullptr) {
        // The reset left C's record 80 idle, so pool D's flash rises alongside pool C's.
        EXPECT_EQ(MuzzleFlashD, 1);
      }
    }
  }
  // Pool C's rear centre shot busy: no flash for pool D.
  ResetPlayerAndEnemies();
  PlayerShotPoolC[80].Active = 1;
  FirePlayerShotC(2, 28, 54, 80, 106, 132);
  // Pool C's own flash still comes from its idle forward record.
  EXPECT_EQ(MuzzleFlashC, 1);
  EXPECT_EQ(MuzzleFlashD, 0);
}

TEST_F(FireShotsTest, PoolDSwitchesOnEveryBeamAnchorOnlyWhilePowered) {
  SetPowered(false);
  FirePlayerShotD(1, 27, 53);
  // The fixture parked every anchor inactive, and an unpowered volley switches none on.
  for (const BeamAnchorRecord& anchor : BeamAnchorPool) EXPECT_EQ(anchor.Active, 0);
  // Powered, even with every record of the volley busy.
  SetPowered(true);
  for (int i : {2, 28, 54}) PlayerShotPoolD[i].Active = 1;
  // So switching the anchors on does not depend on any record being armed.
  FirePlayerShotD(2, 28, 54);
  for (const BeamAnchorRecord& anchor : BeamAnchorPool) EXPECT_EQ(anchor.Active, 1);
  // Losing the power does not switch them off.
  SetPowered(false);
  FirePlayerShotD(3, 29, 55);
  for (const BeamAnchorRecord& anchor : BeamAnchorPool) EXPECT_EQ(anchor.Active, 1);
}

}  // namespace
