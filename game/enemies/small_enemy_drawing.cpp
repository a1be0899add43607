#include <iterator>

#include "game/enemies/enemy_coins.h"
#include "game/enemies/enemy_sprites.h"
#include "game/enemies/enemy_state.h"
#include "game/enemies/small_enemies.h"
#include "projectiles/core/shot_algorithms.h"
#include "projectiles/shared/asset_handles.h"

namespace {

// Kind = row. Kinds 3 and 8 are drawn by no stage.
const EnemyBody SmallEnemyBodies[] = {
    {nullptr, 0, {0, 0}, {0, 0}, &ImgSzak1, 60, 60, 5, 10},
    {&ImgZfire1, 1, {25, 0}, {-40, 0}, &ImgSzak2, 70, 80, 0, 0},
    {&ImgZfire2, 2, {5, 55}, {-54, -54}, &ImgSzak3, 80, 80, 0, 0},
    {&ImgZfire2, 2, {17, 43}, {-38, -38}, &ImgSzak4, 80, 80, 0, 0},
    {&ImgZfire2, 2, {12, 48}, {-42, -42}, &ImgSzak5, 80, 80, 0, 0},
    {nullptr, 0, {0, 0}, {0, 0}, &ImgSzak6, 80, 80, 0, 0},
    {nullptr, 0, {0, 0}, {0, 0}, &ImgSzak6, 80, 80, 0, 0},
    {nullptr, 0, {0, 0}, {0, 0}, &ImgSzak7, 240, 300, -80, -110},
    {&ImgZfire2, 2, {0, 60}, {-115, -115}, &ImgSzak8, 240, 300, -80, -110},
    {&ImgZfire2, 2, {0, 60}, {-115, -115}, &ImgSzak9, 240, 300, -80, -110},
    {&ImgZfire2, 2, {-10, 70}, {-185, -185}, &ImgSzak10, 240, 440, -80, -180},
};

constexpr int SmallEnemyKinds = static_cast<int>(std::size(SmallEnemyBodies));

}  // namespace

// Every record is drawn, parked ones too: the clip hides them. The explosion
// drops the coin on every frame, but only an idle coin takes the drop, and
// zeroes the speeds, which stops every pattern but the constant fall of 3
// and 4 and the circling of 9 and 10.
void DrawSmallEnemy(int slot, int kind) {
  if (!IsSmallEnemySlot(slot)) return;
  SmallEnemyRecord& e = SmallEnemyPool[slot];
  if (e.Destroyed == 0) {
    if (kind >= 0 && kind < SmallEnemyKinds) DrawEnemyBody(SmallEnemyBodies[kind], e.x, e.y, e.EngineFrame);
    return;
  }
  if (ExplosionStyle == 1) DrawExplosionCluster(e.Variant, e.x, e.y, e.ExplosionFrame);
  DropEnemyCoin(slot);
  if (EndOfExplosion(e)) e.Active = 0;
}
