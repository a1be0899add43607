/*
 * Tests DrawPlayerShots through the PlayTest fixture by lighting shot records and reading the back
 * surface. Each Sprite row names one record in a player shot pool, together with the picture, the
 * source rectangle and the offset from the record's corner that its group is drawn with. Put
 * activates a record at a fixed place in the field, and ShowsSprite and LitPixelsOutside compare
 * the screen against that picture. The cases cover each group's picture, no drawing when ShipType
 * is 0, the drawing order of pools A, D, B and C, and muzzle flashes drawn once on the ship and
 * where they fall among the shots.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "game/weapons/shot_drawing.h"
#include "game/weapons/weapon_state.h"
#include "projectiles/shared/asset_handles.h"
#include "tests/game/play_fixture.h"

namespace {

// Where a flying shot is put to be drawn.
constexpr int ShotX = 100;
// The shot's place is measured from the field's left edge, because Put adds layout::X0 to ShotX.
constexpr int ShotY = 200;

// One record to light, and the picture and rectangle it is expected to show.
struct Sprite {
  const char* name;
  // Pointers into the pool record, so Put writes the fields the drawer reads.
  int* active;
  int* x;
  int* y;
  const int* image;
  int left;
  int top;
  int right;
  int bottom;
  // For example, A group 0 placed at (X0+100, 200) is expected with its top-left corner at (X0+95,
  // 195).
  int dx;  // from the record's corner
  int dy;
};

// The chosen records are 50 apart in pool A and 26 apart in pools B, C and D, one for each group
// named.
const Sprite Sprites[] = {
    {"A group 0", &PlayerShotPoolA[9].Active, &PlayerShotPoolA[9].x, &PlayerShotPoolA[9].y, &ImgRay1, 0, 0, 30, 30, -5, -5},
    {"A group 1", &PlayerShotPoolA[59].Active, &PlayerShotPoolA[59].x, &PlayerShotPoolA[59].y, &ImgRay1, 0, 0, 30, 30, -5, -5},
    {"A group 2", &PlayerShotPoolA[109].Active, &PlayerShotPoolA[109].x, &PlayerShotPoolA[109].y, &ImgRay2, 0, 0, 20, 20, 0, 0},
    {"A group 3", &PlayerShotPoolA[159].Active, &PlayerShotPoolA[159].x, &PlayerShotPoolA[159].y, &ImgRay2, 0, 0, 20, 20, 0, 0},
    {"D group 0", &PlayerShotPoolD[9].Active, &PlayerShotPoolD[9].x, &PlayerShotPoolD[9].y, &ImgSflh6, 0, 0, 60, 60, 0, 0},
    {"D group 1", &PlayerShotPoolD[35].Active, &PlayerShotPoolD[35].x, &PlayerShotPoolD[35].y, &ImgSflh7, 0, 0, 60, 60, 0, 0},
    {"D group 2", &PlayerShotPoolD[61].Active, &PlayerShotPoolD[61].x, &PlayerShotPoolD[61].y, &ImgSflh8, 0, 0, 60, 60, 0, 0},
    {"B group 0", &PlayerShotPoolB[9].Active, &PlayerShotPoolB[9].x, &PlayerShotPoolB[9].y, &ImgFlw1_3, 0, 0, 120, 60, -30, 0},
    {"B group 1", &PlayerShotPoolB[35].Active, &PlayerShotPoolB[35].x, &PlayerShotPoolB[35].y, &ImgFlw2_1, 0, 0, 60, 60, 0, 0},
    {"B group 2", &PlayerShotPoolB[61].Active, &PlayerShotPoolB[61].x, &PlayerShotPoolB[61].y, &ImgFlw3_2, 0, 0, 60, 60, 0, 0},
    {"C group 0", &PlayerShotPoolC[9].Active, &PlayerShotPoolC[9].x, &PlayerShotPoolC[9].y, &ImgSflhv1, 120, 0, 180, 60, 0, 0},
    {"C group 1", &PlayerShotPoolC[35].Active, &PlayerShotPoolC[35].x, &PlayerShotPoolC[35].y, &ImgSflhv2, 0, 0, 60, 60, 0, 0},
    {"C group 2", &PlayerShotPoolC[61].Active, &PlayerShotPoolC[61].x, &PlayerShotPoolC[61].y, &ImgSflhv2, 60, 0, 120, 60, 0, 0},
    {"C group 3", &PlayerShotPoolC[87].Active, &PlayerShotPoolC[87].x, &PlayerShotPoolC[87].y, &ImgSflhv2, 120, 0, 180, 60, 0, 0},
    {"C group 4", &PlayerShotPoolC[113].Active, &PlayerShotPoolC[113].x, &PlayerShotPoolC[113].y, &ImgSflhv2, 180, 0, 240, 60, 0, 0},
    {"C group 5", &PlayerShotPoolC[139].Active, &PlayerShotPoolC[139].x, &PlayerShotPoolC[139].y, &ImgSflhv2, 240, 0, 300, 60, 0, 0},
};

void Put(const Sprite& s) {
  *s.active = 1;
  *s.x = layout::X0 + ShotX;
  *s.y = ShotY;
}

::testing::AssertionResult Shows(const Sprite& s) {
  return PlayTest::ShowsSprite(layout::X0 + ShotX + s.dx, ShotY + s.dy, *s.image, s.left, s.top, s.right, s.bottom);
}

// The fixture's helpers are used unchanged.
class ShotDrawingTest : public PlayTest {};

TEST_F(ShotDrawingTest, EachGroupIsDrawnWithItsPictureAtItsPlace) {
  for (const Sprite& s : Sprites) {
    SCOPED_TRACE(s.name);
    // Resetting clears the record lit in the previous iteration, so only this row's record is
    // drawn.
    ResetPlayerAndEnemies();
    oxDraw::ClearScreen();
    Put(s);
    DrawPlayerShots();
    int shown = 0;
    EXPECT_TRUE(ShowsSprite(layout::X0 + ShotX + s.dx, ShotY + s.dy, *s.image, s.left, s.top, s.right, s.bottom,
                            &shown));
    // Requiring more than 20 matching pixels keeps a nearly empty match from passing.
    EXPECT_GT(shown, 20);
    // The box is the source rectangle's size at the expected corner, for example 120 by 60 for B
    // group 0.
    EXPECT_EQ(LitPixelsOutside(layout::X0 + ShotX + s.dx, ShotY + s.dy, s.right - s.left, s.bottom - s.top), 0);
    // An idle record is not drawn, even on the screen.
    *s.active = 0;
    oxDraw::ClearScreen();
    DrawPlayerShots();
    EXPECT_EQ(LitPixels(), 0);
  }
}

TEST_F(ShotDrawingTest, NothingIsDrawnOutsideAGame) {
  // With ShipType 0 nothing is drawn, and the flash flags keep their 1s, so their sum stays 3
  // because the drawer never consumes them.
  ShipType = 0;
  for (const Sprite& s : Sprites) Put(s);
  MuzzleFlashB = MuzzleFlashC = MuzzleFlashD = 1;
  oxDraw::ClearScreen();
  DrawPlayerShots();
  EXPECT_EQ(LitPixels(), 0);
  EXPECT_EQ(MuzzleFlashB + MuzzleFlashC + MuzzleFlashD, 3);
}

// Later pools cover earlier ones: A (groups 2 and 3 first), D, B, C. Each
// pool's sprite, drawn over all the earlier ones at one place, shows whole.
TEST_F(ShotDrawingTest, ThePoolsAreDrawnInTheirOrder) {
  // Step top lights order[0..top] at the same place, and the newest entry must show whole, so it
  // was drawn after all the earlier ones.
  const char* const order[] = {"A group 2", "A group 0", "D group 0", "B group 1", "C group 1"};
  for (int top = 0; top < 5; ++top) {
    SCOPED_TRACE(order[top]);
    ResetPlayerAndEnemies();
    oxDraw::ClearScreen();
    for (const Sprite& s : Sprites) {
      for (int i = 0; i <= top; ++i) {
        if (std::string(order[i]) == s.name) Put(s);
      }
    }
    DrawPlayerShots();
    for (const Sprite& s : Sprites) {
      if (std::string(order[top]) == s.name) {
        EXPECT_TRUE(Shows(s));
      }
    }
  }
}

// A flash is drawn once, on the ship as it stands, and its flag cleared; the
// powered flashes of pools B and C add a wide one above or below.
TEST_F(ShotDrawingTest, MuzzleFlashesSitOnTheShipAndAreDrawnOnce) {
  struct Row {
    const char* name;
    int* flag;
    bool powered;
    int image;
    int w;
    int h;
    int dx;
    int dy;
  };
  // The offsets are from the ship. Pool B's powered wide flash goes 40 above it and pool C's goes
  // 5 below, while pool D's powered flash equals its plain one.
  const Row rows[] = {
      {"D", &MuzzleFlashD, false, ImgFlhst12, 70, 50, -5, -15},
      {"D powered", &MuzzleFlashD, true, ImgFlhst12, 70, 50, -5, -15},
      {"B", &MuzzleFlashB, false, ImgFlhst2, 70, 36, -5, -15},
      {"B powered", &MuzzleFlashB, true, ImgFlhst22, 124, 70, -32, -40},
      {"C", &MuzzleFlashC, false, ImgFlhst2, 70, 36, -5, -15},
      {"C powered", &MuzzleFlashC, true, ImgFlhst22, 124, 70, -32, 5},
  };
  // The fractional position checks that the flash follows ShipX() and ShipY() as the fixture
  // reports them.
  PlaceShip(150.5f, 300.25f);
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // SpecialWeaponOn decides whether the powered flash is drawn.
    SpecialWeaponOn = row.powered ? 1 : 0;
    *row.flag = 1;
    oxDraw::ClearScreen();
    DrawPlayerShots();
    const int x = ShipX() + row.dx;
    const int y = ShipY() + row.dy;
    int shown = 0;
    EXPECT_TRUE(ShowsSprite(x, y, row.image, 0, 0, row.w, row.h, &shown));
    EXPECT_GT(shown, 20);
    // The narrow flash spans ShipY()-15 to ShipY()+21. For B powered the band runs from ShipY()-40
    // to max(ShipY()+30, ShipY()+21), which is ShipY()+30. For C powered it runs from ShipY()-15
    // to ShipY()+75.
    if (row.powered && row.image == ImgFlhst22) {
      // The narrow flash under the wide one, both inside the wide one's band.
      const int top = std::min(y, ShipY() - 15);
      const int bottom = std::max(y + row.h, ShipY() + 21);
      EXPECT_EQ(LitPixelsOutside(x, top, row.w, bottom - top), 0);
    } else {
      EXPECT_EQ(LitPixelsOutside(x, y, row.w, row.h), 0);
    }
    // The flag is cleared after drawing, so a second draw with no other change shows nothing.
    EXPECT_EQ(*row.flag, 0);
    oxDraw::ClearScreen();
    DrawPlayerShots();
    EXPECT_EQ(LitPixels(), 0);
  }
}

// Pool D's flash comes before its records; pool B's after its record 0 and
// before record 1.
TEST_F(ShotDrawingTest, FlashesTakeTheirPlaceAmongTheShots) {
  PlaceShip(150.0f, 300.0f);
  const int fx = ShipX() - 5;
  const int fy = ShipY() - 15;
  // Record 0 of pool D is put at the flash's corner, and its picture showing whole over the flash
  // means the flash was drawn first.
  PlayerShotPoolD[0] = PlayerShotRecord{fx, fy, 0, 0, 1};
  MuzzleFlashD = 1;
  oxDraw::ClearScreen();
  DrawPlayerShots();
  EXPECT_TRUE(ShowsSprite(fx, fy, ImgSflh6, 0, 0, 60, 60));
  EXPECT_FALSE(ShowsSprite(fx, fy, ImgFlhst12, 0, 0, 70, 50));

  ResetPlayerAndEnemies();
  // The record is placed 30 to the right because B group 0 is drawn 30 left of the record, which
  // makes its picture land at the flash's corner. The flash showing whole means it was drawn after
  // record 0.
  PlayerShotPoolB[0] = PlayerShotRecord{fx + 30, fy, 0, 0, 1};
  MuzzleFlashB = 1;
  oxDraw::ClearScreen();
  DrawPlayerShots();
  EXPECT_TRUE(ShowsSprite(fx, fy, ImgFlhst2, 0, 0, 70, 36));
  EXPECT_FALSE(ShowsSprite(fx, fy, ImgFlw1_3, 0, 0, 120, 60));

  // Record 0 stays lit, and record 1 now covers the flash, so the flash falls between records 0
  // and 1.
  PlayerShotPoolB[1] = PlayerShotRecord{fx + 30, fy, 0, 0, 1};
  MuzzleFlashB = 1;
  oxDraw::ClearScreen();
  DrawPlayerShots();
  EXPECT_TRUE(ShowsSprite(fx, fy, ImgFlw1_3, 0, 0, 120, 60));
}

}  // namespace
