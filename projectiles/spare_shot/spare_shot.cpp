#include "projectiles/spare_shot/spare_shot.h"

#include "projectiles/core/shot_algorithms.h"
#include "projectiles/shared/asset_handles.h"

namespace {

constexpr float Margin = 20.0f;
constexpr HitBox Box{10.0f, 30.0f, 20.0f, 30.0f};

}  // namespace

// Every record is tested, idle ones too; a parked record lies where no box
// reaches the ship. Unlike every other kind, a hit parks the shot.
void MoveSpareShot1A() {
  ShipTarget ship;
  for (SpareShotRecord& r : SpareShot1APool) {
    if (r.Active != 0) MoveAlongHeading(r);
    ParkIfOutside(r, Margin);
    if (ship.Hit(r.x, r.y, Box)) Park(r);
  }
}

void DrawSpareShot1A() {
  for (const SpareShotRecord& r : SpareShot1APool) {
    if (r.Active != 0) DrawShot(r.x, r.y, 0, 0, ImgVall20, 0, 0, 20, 20);
  }
}
