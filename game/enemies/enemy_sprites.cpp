#include "game/enemies/enemy_sprites.h"

#include <iterator>

#include "engine/ox_sound.h"
#include "projectiles/core/shot_algorithms.h"
#include "projectiles/shared/asset_handles.h"

namespace {

// One piece of a cluster: the cell of frame f of `picture` drawn at
// (X + dx + fx * f, Y + dy + fy * f).
struct Piece {
  const int* picture;
  int cell;  // square cells of this size
  int dx, fx, dy, fy;
};

// In drawing order, as the game lays them out.
const Piece Cluster01[] = {
    {&ImgZbak3b, 80, 0, 0, 0, 0},    {&ImgZbak3b, 80, 20, -6, 20, -6}, {&ImgZbak3b, 80, 20, 6, 20, 2},
    {&ImgZbak3b, 80, 20, -6, 20, 6}, {&ImgZbak3b, 80, 20, 1, 20, -6},
};
const Piece Cluster2[] = {
    {&ImgZbak2b, 80, 0, 0, 0, 0},    {&ImgZbak6b, 40, 20, -4, 20, -6}, {&ImgZbak6b, 40, 20, 1, 20, 7},
    {&ImgZbak6b, 40, 20, 7, 20, -1}, {&ImgZbak6b, 40, 20, -6, 20, 3}, {&ImgZbak6b, 40, 20, -7, 20, -6},
    {&ImgZbak6b, 40, 20, 5, 20, -8},
};
const Piece Cluster3[] = {
    {&ImgZbak2b, 80, 20, 6, 20, -1}, {&ImgZbak2b, 80, 20, 6, 20, 6},  {&ImgZbak2b, 80, 20, -6, 20, 4},
    {&ImgZbak2b, 80, 20, 2, 20, -6}, {&ImgZbak2b, 80, 0, 0, 0, 0},    {&ImgZbak2b, 80, 20, -6, 20, -6},
};

template <std::size_t N>
void DrawPieces(const Piece (&pieces)[N], float x, float y, int f) {
  for (const Piece& p : pieces) {
    DrawStripCell(x, y, p.dx + p.fx * f, p.dy + p.fy * f, *p.picture, f, p.cell, p.cell);
  }
}

constexpr int ExplosionFrames = 10;
constexpr int EngineFrames = 20;
constexpr int FlameWidth = 20;
constexpr int FlameHeight = 70;

}  // namespace

void DrawEnemyBody(const EnemyBody& body, float x, float y, std::int32_t& engineFrame) {
  if (body.flamePicture != nullptr) {
    for (int i = 0; i < body.flameCount; ++i) {
      DrawStripCell(x, y, body.flameDx[i], body.flameDy[i], *body.flamePicture, engineFrame, FlameWidth,
                    FlameHeight);
    }
    engineFrame = NextAnimationFrame(engineFrame, EngineFrames);
  }
  DrawShot(x, y, body.dx, body.dy, *body.picture, 0, 0, body.w, body.h);
}

// A frame outside the ten cells of the strips would draw nothing.
void DrawExplosionCluster(int variant, float x, float y, int f) {
  if (f < 0 || f >= ExplosionFrames) return;
  switch (variant) {
    case 0:
    case 1:
      DrawPieces(Cluster01, x, y, f);
      break;
    case 2:
      DrawPieces(Cluster2, x, y, f);
      break;
    case 3:
      DrawPieces(Cluster3, x, y, f);
      break;
    default:
      break;
  }
}

bool AdvanceExplosion(std::int32_t& frame, std::int32_t& cycle) {
  if (frame == 0) oxSound::Play(SndBom, -1);
  frame += 1;
  if (frame > ExplosionFrames - 1) {
    frame = 0;
    cycle += 1;
  }
  return cycle > 1;
}
