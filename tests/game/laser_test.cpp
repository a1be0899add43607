/*
 * Drives UpdatePlayerLaser one call at a time on the PlayTest fixture, with the ship powered and
 * every beam anchor active. It checks LaserCounter, the anchor positions, the beam pieces on the
 * back buffer, and which enemies the beam destroys and what they score. Each call advances
 * LaserCounter before it draws and hits, so a test that sets the counter picks the frame: setting
 * 14 makes the next call frame 15, a kill frame. Screen checks clear the back buffer first and
 * compare it pixel by pixel with the source pictures through the fixture's ShowsSprite and
 * LitPixelsOutside.
 */
#include <gtest/gtest.h>

#include "game/enemies/enemy_state.h"
#include "game/weapons/laser.h"
#include "game/weapons/weapon_state.h"
#include "projectiles/shared/asset_handles.h"
#include "tests/game/play_fixture.h"

namespace {

class LaserTest : public PlayTest {
 protected:
  // Both power flags are on and every anchor is switched on, so each call runs the laser.
  void SetUp() override {
    PlayTest::SetUp();
    SpecialWeaponOn = 1;
    ShotLevelUp = 1;
    PlaceShip(150.5f, 300.25f);
    for (BeamAnchorRecord& anchor : BeamAnchorPool) anchor.Active = 1;
  }

  // Every anchor, active or not, at one place.
  static void PutAllAnchorsAt(int x, int y) {
    // The third field is Active, so this also switches every anchor off, and the update leaves
    // them where they are.
    for (BeamAnchorRecord& anchor : BeamAnchorPool) anchor = BeamAnchorRecord{x, y, 0};
  }
};

TEST_F(LaserTest, NothingHappensUnlessTheShipIsInPlayAndPowered) {
  struct Row {
    int shipType;
    int powered;
  };
  // Only ShipType 1 with SpecialWeaponOn exactly 1 runs the laser; ShipType 0 or 2, or
  // SpecialWeaponOn 0 or 2, does nothing.
  for (const Row& row : {Row{0, 1}, Row{1, 0}, Row{2, 1}, Row{1, 2}}) {
    ShipType = row.shipType;
    SpecialWeaponOn = row.powered;
    LaserCounter = 14;  // the next call would be a kill frame
    SmallEnemyPool[0].x = static_cast<float>(layout::X0) + 150.0f;
    SmallEnemyPool[0].y = 100.0f;
    oxDraw::ClearScreen();
    UpdatePlayerLaser();
    EXPECT_EQ(LaserCounter, 14);
    EXPECT_EQ(Score, 0);
    // Anchor 0 still lies at the park x the fixture's reset gave it, so no anchor followed the
    // ship.
    EXPECT_EQ(BeamAnchorPool[0].x, -500);
    // LitPixels counts every non-black pixel of the back buffer.
    EXPECT_EQ(LitPixels(), 0);
  }
}

TEST_F(LaserTest, ActiveAnchorsFollowTheShipInTwoHalves) {
  // Anchors 5 and 20 are switched off and must stay where they were put.
  BeamAnchorPool[5] = BeamAnchorRecord{11, 12, 0};
  BeamAnchorPool[20] = BeamAnchorRecord{13, 14, 0};
  UpdatePlayerLaser();
  for (int i = 0; i < BeamAnchorCount; ++i) {
    SCOPED_TRACE(i);
    const BeamAnchorRecord& anchor = BeamAnchorPool[i];
    if (i == 5 || i == 20) {
      EXPECT_EQ(anchor.x, i == 5 ? 11 : 13);
      continue;
    }
    // Anchors 0 to 15 form the left half, 90 left of the ship; anchors from 16 up form the right
    // half, 30 right of it; all stand 170 above it.
    EXPECT_EQ(anchor.x, ShipX() + (i < 16 ? -90 : 30));
    EXPECT_EQ(anchor.y, ShipY() - 170);
  }
}

// The 16 beam pictures in counter order: picture n - 1 on left-half frame n, picture n - 41 on
// right-half frame n.
const int* const BeamPicture[16] = {&ImgMyrcl51g, &ImgMyrcl52g, &ImgMyrcl53g, &ImgMyrcl54g,
                                    &ImgMyrcl55g, &ImgMyrcl56g, &ImgMyrcl57g, &ImgMyrcl58g,
                                    &ImgMyrcl59g, &ImgMyrcl60g, &ImgMyrcl61g, &ImgMyrcl62g,
                                    &ImgMyrcl63g, &ImgMyrcl64g, &ImgMyrcl65g, &ImgMyrcl66g};

// Over one cycle: the panel every frame; the left half of pictures 1-16 on
// frames 1-16, the right half on frames 41-56; the counter back to 0 on 81.
TEST_F(LaserTest, TheBeamIsDrawnPieceByPieceOverAn81FrameCycle) {
  const int xi = ShipX();
  const int yi = ShipY();
  for (int n = 1; n <= 81; ++n) {
    SCOPED_TRACE(::testing::Message() << "frame " << n);
    oxDraw::ClearScreen();
    UpdatePlayerLaser();
    // The counter after the call equals the frame number, except on frame 81, which wraps it to 0.
    ASSERT_EQ(LaserCounter, n == 81 ? 0 : n);
    int panel = 0;
    if (n >= 1 && n <= 16) {
      // The left half is columns 0 to 120 of a 280-tall picture, drawn where the left anchors
      // stand.
      EXPECT_TRUE(ShowsSprite(xi - 90, yi - 170, *BeamPicture[n - 1], 0, 0, 120, 280));
      if (n > 1) {
        // The screen is cleared each frame, so the previous picture must not show.
        EXPECT_FALSE(ShowsSprite(xi - 90, yi - 170, *BeamPicture[n - 2], 0, 0, 120, 280));
      }
      // The 150-wide rectangle from xi - 90 spans the beam piece and the panel at xi, and nothing
      // lies outside it.
      EXPECT_EQ(LitPixelsOutside(xi - 90, yi - 170, 150, 280), 0);
    } else if (n >= 41 && n <= 56) {
      // The right half is columns 120 to 240, drawn 30 right of the ship.
      EXPECT_TRUE(ShowsSprite(xi + 30, yi - 170, *BeamPicture[n - 41], 120, 0, 240, 280));
      EXPECT_FALSE(ShowsSprite(xi + 30, yi - 170, *BeamPicture[n - 41], 0, 0, 120, 280));
      // On these frames only the panel's first 30 columns are checked.
      EXPECT_TRUE(ShowsSprite(xi, yi - 160, ImgRpanel3r, 0, 0, 30, 50));
    } else {
      // Other frames draw only the 60-wide panel; panel counts the opaque pixels seen and must be
      // above 0, so the check is not empty.
      EXPECT_TRUE(ShowsSprite(xi, yi - 160, ImgRpanel3r, 0, 0, 60, 50, &panel));
      EXPECT_GT(panel, 0);
      EXPECT_EQ(LitPixelsOutside(xi, yi - 160, 60, 50), 0);
    }
  }
}

TEST_F(LaserTest, ALaserSwitchedOnMidCycleCarriesOnFromItsCounter) {
  // Counter 40 becomes 41, the first right-half frame, so picture 41 - 41 = 0 is drawn.
  LaserCounter = 40;
  oxDraw::ClearScreen();
  UpdatePlayerLaser();
  EXPECT_EQ(LaserCounter, 41);
  EXPECT_TRUE(ShowsSprite(ShipX() + 30, ShipY() - 170, ImgMyrcl51g, 120, 0, 240, 280));
}

// Kill frames are the counter values 15, 16, 55 and 56 after the wrap; each
// of the sixteen anchors of a half pays for an enemy under its point.
TEST_F(LaserTest, OnlyTheFourKillFramesHitAndEachAnchorPays) {
  // The left half's point is (xi + 30, yi - 166), the right half's (xi + 150, yi - 166).
  SmallEnemyPool[3].x = static_cast<float>(ShipX() + 30 - 40);
  // Each enemy's corner lies 40 left of and 40 above its half's point, putting the point at the
  // middle of its 80 x 80 box.
  SmallEnemyPool[3].y = static_cast<float>(ShipY() - 166 - 40);
  SmallEnemyPool[11].x = static_cast<float>(ShipX() + 150 - 40);
  SmallEnemyPool[11].y = static_cast<float>(ShipY() - 166 - 40);
  for (int start = 0; start <= 80; ++start) {
    SCOPED_TRACE(::testing::Message() << "counter " << start);
    LaserCounter = start;
    Score = 0;
    SmallEnemyPool[3].Destroyed = 0;
    SmallEnemyPool[11].Destroyed = 0;
    UpdatePlayerLaser();
    // The kill test reads the counter after the call, one above start.
    const bool kill = LaserCounter == 15 || LaserCounter == 16 || LaserCounter == 55 || LaserCounter == 56;
    EXPECT_EQ(kill, start == 14 || start == 15 || start == 54 || start == 55);
    // All sixteen anchors of each half stand on the same point, so each enemy pays 16 times: 2 *
    // 16 * 500 = 16000.
    EXPECT_EQ(Score, kill ? 2 * 16 * 500 : 0);
    EXPECT_EQ(SmallEnemyPool[3].Destroyed, kill ? 1 : 0);
    EXPECT_EQ(SmallEnemyPool[11].Destroyed, kill ? 1 : 0);
  }
}

// Inactive anchors are tested where they lie; the point is 120 right of and
// 4 below the anchor, and must fall inside the enemy's 80 x 80 box.
TEST_F(LaserTest, EveryAnchorTestsItsPointActiveOrNot) {
  const int ax = layout::X0 + 50;
  const int ay = 200;
  const int px = ax + 120;
  const int py = ay + 4;
  struct Row {
    const char* name;
    int ex;
    int ey;
    bool hit;
  };
  // The enemy's box runs from its corner to corner + 80, inclusive on both sides: a point at ex +
  // 80 hits, one at ex + 81 misses.
  const Row rows[] = {
      {"point at the left edge", px, py - 40, true},  {"point left of it", px + 1, py - 40, false},
      {"point at the right edge", px - 80, py - 40, true}, {"point right of it", px - 81, py - 40, false},
      {"point at the top edge", px - 40, py, true},   {"point above it", px - 40, py + 1, false},
      {"point at the bottom edge", px - 40, py - 80, true}, {"point below it", px - 40, py - 81, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    PutAllAnchorsAt(ax, ay);
    // 14 advances to kill frame 15.
    LaserCounter = 14;
    Score = 0;
    SmallEnemyPool[7].x = static_cast<float>(row.ex);
    SmallEnemyPool[7].y = static_cast<float>(row.ey);
    SmallEnemyPool[7].Destroyed = 0;
    UpdatePlayerLaser();
    EXPECT_EQ(SmallEnemyPool[7].Destroyed, row.hit ? 1 : 0);
    // All 32 anchors share the point, so a hit scores 32 * 500 = 16000.
    EXPECT_EQ(Score, row.hit ? 32 * 500 : 0);
  }
  // One anchor elsewhere: the other 31 still pay.
  PutAllAnchorsAt(ax, ay);
  BeamAnchorPool[9].x = ax + 300;
  // 54 advances to kill frame 55, and every anchor except 9 still tests the same point.
  LaserCounter = 54;
  Score = 0;
  SmallEnemyPool[7].x = static_cast<float>(px - 40);
  SmallEnemyPool[7].y = static_cast<float>(py - 40);
  UpdatePlayerLaser();
  EXPECT_EQ(Score, 31 * 500);
}

TEST_F(LaserTest, EnemiesAboveMinusTenAreNotTested) {
  // Each anchor's point is then (X0 + 120, 4), inside the enemy's box from x X0 + 100 to X0 + 180.
  PutAllAnchorsAt(layout::X0, 0);
  SmallEnemyPool[0].x = static_cast<float>(layout::X0 + 100);
  // At -10.5 the box still holds the point, but the enemy lies above -10, so it is skipped.
  SmallEnemyPool[0].y = -10.5f;
  LaserCounter = 14;
  UpdatePlayerLaser();
  EXPECT_EQ(Score, 0);
  SmallEnemyPool[0].y = -10.0f;
  // The previous call advanced the counter to 15, so it is set back to 14.
  LaserCounter = 14;
  UpdatePlayerLaser();
  EXPECT_EQ(Score, 32 * 500);
}

}  // namespace
