#include "game/weapons/shot_drawing.h"

#include "engine/ox_draw.h"
#include "engine/state/callable.h"
#include "game/player/player_state.h"
#include "game/weapons/weapon_state.h"
#include "projectiles/core/shot_algorithms.h"
#include "projectiles/shared/asset_handles.h"
#include "projectiles/shared/ship_state.h"

namespace {

constexpr int ShotsPerGroup = 26;
constexpr int PathShotsPerGroup = 50;

// A group's picture: its image handle, source cell and where it sits to the
// left of the record's x.
struct ShotSprite {
  const int* image;
  int left;
  int top;
  int right;
  int bottom;
  int dx;
};

constexpr ShotSprite SpritesD[] = {
    {&ImgSflh6, 0, 0, 60, 60, 0},
    {&ImgSflh7, 0, 0, 60, 60, 0},
    {&ImgSflh8, 0, 0, 60, 60, 0},
};

constexpr ShotSprite SpritesB[] = {
    {&ImgFlw1_3, 0, 0, 120, 60, -30},
    {&ImgFlw2_1, 0, 0, 60, 60, 0},
    {&ImgFlw3_2, 0, 0, 60, 60, 0},
};

// The rear groups take the cells of one strip in turn.
constexpr ShotSprite SpritesC[] = {
    {&ImgSflhv1, 120, 0, 180, 60, 0}, {&ImgSflhv2, 0, 0, 60, 60, 0},
    {&ImgSflhv2, 60, 0, 120, 60, 0},  {&ImgSflhv2, 120, 0, 180, 60, 0},
    {&ImgSflhv2, 180, 0, 240, 60, 0}, {&ImgSflhv2, 240, 0, 300, 60, 0},
};

void DrawShot(const PlayerShotRecord& shot, const ShotSprite& sprite) {
  if (shot.Active == 0) return;
  oxDraw::BltUnlessClippedAway(shot.x + sprite.dx, shot.y, *sprite.image, sprite.left, sprite.top, sprite.right, sprite.bottom);
}

void DrawPathShots() {
  for (int i = 2 * PathShotsPerGroup; i < PlayerShotCountA; ++i) {
    const RayShotRecord& shot = PlayerShotPoolA[i];
    if (shot.Active != 0) oxDraw::BltUnlessClippedAway(shot.x, shot.y, ImgRay2, 0, 0, 20, 20);
  }
  for (int i = 0; i < 2 * PathShotsPerGroup; ++i) {
    const RayShotRecord& shot = PlayerShotPoolA[i];
    if (shot.Active != 0) oxDraw::BltUnlessClippedAway(shot.x - 5, shot.y - 5, ImgRay1, 0, 0, 30, 30);
  }
}

// The flashes sit on the ship as it is now, not where the volley left it.
// yWide: where the powered flash of pools B and C sits below the ship's top.
void DrawForwardFlash(int xi, int yi, int yWide) {
  oxDraw::Blt(xi - 5, yi - 15, ImgFlhst2, 0, 0, 70, 36);
  if (SpecialWeaponOn == 1) oxDraw::Blt(xi - 32, yi + yWide, ImgFlhst22, 0, 0, 124, 70);
}

}  // namespace

void DrawPlayerShots() {
  if (ShipType != 1) return;
  const int xi = ScreenPixel(PlayerX);
  const int yi = ScreenPixel(PlayerY);

  DrawPathShots();

  if (MuzzleFlashD != 0) {
    oxDraw::Blt(xi - 5, yi - 15, ImgFlhst12, 0, 0, 70, 50);
    MuzzleFlashD = 0;
  }
  for (int i = 0; i < PlayerShotCountD; ++i) DrawShot(PlayerShotPoolD[i], SpritesD[i / ShotsPerGroup]);

  for (int i = 0; i < PlayerShotCountB; ++i) {
    DrawShot(PlayerShotPoolB[i], SpritesB[i / ShotsPerGroup]);
    if (i == 0 && MuzzleFlashB != 0) {
      DrawForwardFlash(xi, yi, -40);
      MuzzleFlashB = 0;
    }
  }

  for (int i = 0; i < PlayerShotCountC; ++i) {
    DrawShot(PlayerShotPoolC[i], SpritesC[i / ShotsPerGroup]);
    if (i == 0 && MuzzleFlashC != 0) {
      DrawForwardFlash(xi, yi, 5);
      MuzzleFlashC = 0;
    }
  }
}

REGISTER_CALLABLES(ShotDrawing, CALLABLE(DrawPlayerShots))
