#include "projectiles/spare_shot/spare_shot.h"

#include "projectiles/core/shot_algorithms.h"
#include "projectiles/shared/asset_handles.h"

namespace {

struct SpareShotTraits : kinds::KindPool<SpareShotRecord> {
  float margin;
  HitBox box;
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
    ParkIfOutside(r, K.margin);
    if (ship.Hit(r.x, r.y, K.box)) Park(r);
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

#define SPARE_SHOT(kind, record, ...) \
  KIND_DEFINITIONS(SpareShot, SpareShotTraits, (), (), kind, record, __VA_ARGS__)
#include "projectiles/spare_shot/spare_shot_kinds.inc"
#undef SPARE_SHOT

namespace {

const kinds::Kind SpareShotKinds[] = {
#define SPARE_SHOT(kind, ...) KIND_ROW(SpareShot, (), ResetSpareShot, kind, __VA_ARGS__)
#include "projectiles/spare_shot/spare_shot_kinds.inc"
#undef SPARE_SHOT
};

const registry::Function SpareShotCallables[] = {
#define SPARE_SHOT KIND_CALLABLES
#include "projectiles/spare_shot/spare_shot_kinds.inc"
#undef SPARE_SHOT
};

}  // namespace

REGISTER_KINDS(SpareShot, SpareShotKinds, SpareShotCallables)

void ResetSpareShotPool() { kinds::ResetPools(SpareShotKinds); }
