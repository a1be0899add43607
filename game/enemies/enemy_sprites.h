#pragma once

#include <cstdint>

#include "projectiles/core/records.h"

// What the small and mid enemies draw: a body with up to two engine flames,
// and, once destroyed, the explosion both kinds play: two cycles of ten
// frames of one of four clusters, chosen by the record's Variant.

// Flames are cells of a 20 x 70 strip, drawn at (X + dx, Y + dy) before the
// body; the body is the picture's top-left w x h at (X + dx, Y + dy), where
// X and Y are the enemy's position truncated to whole pixels.
struct EnemyBody {
  const int* flamePicture;  // null: no flames
  int flameCount;
  int flameDx[2];
  int flameDy[2];
  const int* picture;
  int w, h;
  int dx, dy;
};

// Draws the flames with the engine frame, advances it (0 after 19) when
// there are flames, then draws the body.
void DrawEnemyBody(const EnemyBody& body, float x, float y, std::int32_t& engineFrame);

// Draws cluster `variant` at frame f around the enemy's top-left (x, y).
void DrawExplosionCluster(int variant, float x, float y, int f);

// Sounds on frame 0 and moves to the next frame; true once both cycles are
// over (after 20 calls from frame 0, cycle 0).
bool AdvanceExplosion(std::int32_t& frame, std::int32_t& cycle);

// A destroyed enemy's frame of explosion after its cluster is drawn: it
// stands still, and once the explosion is over it waits parked, neither
// destroyed nor dead, its Active flag as it was. True once it is over.
template <typename Enemy>
bool EndOfExplosion(Enemy& e) {
  e.vx = 0.0f;
  e.vy = 0.0f;
  if (!AdvanceExplosion(e.ExplosionFrame, e.ExplosionCycle)) return false;
  e.Destroyed = 0;
  e.Dead = 0;
  e.ExplosionFrame = 0;
  e.ExplosionCycle = 0;
  e.x = ParkX;
  e.y = ParkY;
  return true;
}
