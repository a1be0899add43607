/*
 * Expands the spare-shot state list, then reads the rows of spare_shot_kinds.inc three times: into
 * a kind table, into a callable table, both handed to LEGACY_REGISTER_KINDS, and into
 * ResetSpareShotPool as one KIND_RESET step per row.
 */
#include "projectiles/spare_shot/spare_shot.h"

#define STATE_LIST "projectiles/spare_shot/spare_shot_state.inc"
#include "engine/state/define_list.h"

#include "projectiles/core/shot_reset.h"

namespace {

const kinds::Kind SpareShotKinds[] = {
#define SPARE_SHOT(...) LEGACY_KIND_ROW("SpareShot", "", __VA_ARGS__)
#include "projectiles/spare_shot/spare_shot_kinds.inc"
#undef SPARE_SHOT
};

const registry::Function SpareShotCallables[] = {
#define SPARE_SHOT KIND_CALLABLES
#include "projectiles/spare_shot/spare_shot_kinds.inc"
#undef SPARE_SHOT
};

}  // namespace

LEGACY_REGISTER_KINDS(SpareShot, SpareShotKinds, SpareShotCallables)

void ResetSpareShotPool() {
#define SPARE_SHOT KIND_RESET
#include "projectiles/spare_shot/spare_shot_kinds.inc"
#undef SPARE_SHOT
}
