#include "projectiles/enemy_shots/enemy_shots.h"

#include "projectiles/core/shot_algorithms.h"
#include "projectiles/shared/asset_handles.h"

namespace {

constexpr int MidEnemyGroupSize = 15;
constexpr int MidEnemyGroups = MidEnemyShotCount / MidEnemyGroupSize;
constexpr int LineSize = 5;
constexpr int LineGroups = SmallEnemyLineShotCount / LineSize;

constexpr float SmallEnemyMargin = 30.0f;
constexpr HitBox AimedShotBox{10.0f, 30.0f, 20.0f, 30.0f};
constexpr HitBox LineShotBox{10.0f, 30.0f, 10.0f, 30.0f};

// The 16-pixel animated shot of ImgVal16241.
constexpr int SmallCell = 16;
constexpr int SmallCells = 24;

bool InRange(int index, int count) { return index >= 0 && index < count; }

// An active small enemy's shot in style 0, the 16-pixel animated shot moved
// by `offset` on both axes, or in style 1, the 30-pixel still shot.
void DrawSmallEnemyShot(AimedShotRecord& r, int style, int offset, int stillSprite) {
  if (r.Active == 0) return;
  if (style == 0) {
    DrawAnimated(r, offset, offset, ImgVal16241, SmallCell, SmallCell, SmallCells);
  } else if (style == 1) {
    DrawShot(r.x, r.y, -5, -5, stillSprite, 0, 0, 30, 30);
  }
}

}  // namespace

// Idle records are neither moved nor tested.
void MoveMidEnemyShot(int g) {
  if (!InRange(g, MidEnemyGroups)) return;
  FlyActiveRecords(&MidEnemyShotPool[g * MidEnemyGroupSize], MidEnemyGroupSize, Shot40);
}

// Every record is drawn, parked ones too (the clipping hides them), and
// every frame steps. The picture sits 12 pixels right of and below the
// record, while the hit box stays on the record's own corner.
void DrawMidEnemyShot(int g, int style) {
  if (!InRange(g, MidEnemyGroups) || style != 1) return;
  for (int i = g * MidEnemyGroupSize; i < (g + 1) * MidEnemyGroupSize; ++i) {
    DrawAnimated(MidEnemyShotPool[i], 12, 12, ImgVal16241, SmallCell, SmallCell, SmallCells);
  }
}

// The record is retired and tested whether it flies or not: an idle record
// lies at the park position, where it stays and cannot hit.
void MoveSmallEnemyAimedShot(int i) {
  if (!InRange(i, SmallEnemyAimedShotCount)) return;
  AimedShotRecord& r = SmallEnemyAimedShotPool[i];
  ShipTarget ship;
  if (r.Active != 0) MoveAlongHeading(r);
  ParkIfOutside(r, SmallEnemyMargin);
  ship.Hit(r.x, r.y, AimedShotBox);
}

void DrawSmallEnemyAimedShot(int i, int style) {
  if (!InRange(i, SmallEnemyAimedShotCount)) return;
  DrawSmallEnemyShot(SmallEnemyAimedShotPool[i], style, 0, ImgVall302);
}

// The line goes idle in place, all five in the call in which its slowest
// record, the first, has left the box; idle records are still tested, from
// where they stopped outside the screen.
void MoveSmallEnemyLineShot(int g) {
  if (!InRange(g, LineGroups)) return;
  AimedShotRecord* line = &SmallEnemyLineShotPool[g * LineSize];
  ShipTarget ship;
  for (int k = 0; k < LineSize; ++k) {
    AimedShotRecord& r = line[k];
    if (r.Active != 0) MoveAlongHeading(r);
    RetireWithGroup(r, line[0], SmallEnemyMargin);
    ship.Hit(r.x, r.y, LineShotBox);
  }
}

void DrawSmallEnemyLineShot(int g, int style) {
  if (!InRange(g, LineGroups)) return;
  for (int k = g * LineSize; k < (g + 1) * LineSize; ++k) {
    DrawSmallEnemyShot(SmallEnemyLineShotPool[k], style, 2, ImgVall301);
  }
}
