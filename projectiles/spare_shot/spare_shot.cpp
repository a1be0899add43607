#include "projectiles/spare_shot/spare_shot.h"

#include "projectiles/core/kind_columns.h"
#include "projectiles/core/shot_algorithms.h"
#include "projectiles/shared/asset_handles.h"

namespace {

struct SpareShotTraits : kinds::KindPool<SpareShotRecord> {
  ShotSize size;
  const int* sprite;
  int cell;
};

// Every record is tested, idle ones too; a parked record lies where no box
// reaches the ship. Unlike every other kind, a hit parks the shot.
template <const SpareShotTraits& K>
void MoveSpareShot() {
  ShipTarget ship;
  for (int i = 0; i < K.count; ++i) {
    SpareShotRecord& r = K.pool[i];
    if (r.Active != 0) MoveAlongHeading(r);
    ParkIfOutside(r, K.size.margin);
    if (ship.Hit(r.x, r.y, K.size.box)) Park(r);
  }
}

template <const SpareShotTraits& K>
void DrawSpareShot() {
  for (int i = 0; i < K.count; ++i) {
    const SpareShotRecord& r = K.pool[i];
    if (r.Active != 0) DrawShot(r.x, r.y, 0, 0, *K.sprite, 0, 0, K.cell, K.cell);
  }
}

}  // namespace

#define SPARE_SHOT KIND
#define KIND_TABLE "projectiles/spare_shot/spare_shot_kinds.inc"
#define KIND_FAMILY SpareShot
#define KIND_TEMPLATES SpareShot
#define KIND_TRAITS(record) SpareShotTraits
#define KIND_ARM_PARAMETERS ()
#define KIND_ARM_ARGUMENTS ()
#define KIND_RESET(kind) ResetSpareShot
#define KIND_POOL_RESET ResetSpareShotPool
#include "projectiles/core/define_kinds.h"
#undef SPARE_SHOT
