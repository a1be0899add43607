#pragma once

#include <functional>
#include <string>
#include <vector>

#include "tools/assets/shapes.h"

// The game's pictures: one painter per file of the asset table, gathered from
// one source file per family of art.
namespace art {

struct Painting {
  std::string path;
  std::function<Canvas()> paint;
};
using Paintings = std::vector<Painting>;

void AddShipArt(Paintings& out);        // the player's ship, flame, laser panel
void AddPlayerShotArt(Paintings& out);  // shots, bombs, laser beams, muzzle flashes
void AddEnemyArt(Paintings& out);       // small, mid and large enemies, their flames
void AddBossArt(Paintings& out);        // three bosses, damaged pictures, banner
void AddBulletArt(Paintings& out);      // every enemy shot and falling hazard
void AddEffectArt(Paintings& out);      // explosions, smoke, coins, capsule, sparks
void AddBackgroundArt(Paintings& out);  // scrolling tiles and the stage-1 base
void AddPanelArt(Paintings& out);       // digits, score-panel band, text panels
void AddTitleArt(Paintings& out);       // the title picture and the two ending pictures

// A loaded-but-never-drawn picture: small, plain and obviously ours.
Canvas PlaceholderPicture(int size);
// The 32 x 32 window icon.
Canvas IconPicture();

// Shared by the families.
constexpr Col kRimDark = Rgb(20, 20, 32);

// The player's ship in its 60 x 70 drawing, nose up, drawn with its top-left
// at (x, y) and scaled; bank < 0 leans left, > 0 leans right.
void DrawPlayerShip(Canvas& canvas, float x, float y, float scale, float bank = 0);
// Twin engine flames of the ship (the part below the nozzles), frame 0..2.
void DrawPlayerFlame(Canvas& canvas, float x, float y, float scale, int frame);

// A glowing energy bolt centred at (cx, cy), pointing along angle (radians,
// 0 = up, positive = clockwise): halo, body and a white-hot core.
void DrawBolt(Canvas& canvas, float cx, float cy, float angle, float length, float width,
              Col halo, Col body);
// A round energy orb: dithered halo, coloured body, white centre.
void DrawOrb(Canvas& canvas, float cx, float cy, float radius, Col halo, Col body);
// A four-pointed glint.
void DrawSparkle(Canvas& canvas, float cx, float cy, float size, Col colour);

// A fireball at (cx, cy): t 0..1 runs from a white flash through orange and
// red to dark smoke, radius grows with it. seed varies the billows.
void DrawFireball(Canvas& canvas, float cx, float cy, float radius, float t, int seed);

}  // namespace art
