/*
 * Defines the timed-drop family's state and registers its kinds. Each inclusion of the kinds table
 * rebinds TIMED_DROP, producing in turn the kind rows, the callables and the pool resets, all in
 * table order.
 */
#include "projectiles/families/timed_drops/timed_drops.h"

#define STATE_LIST "projectiles/families/timed_drops/timed_drop_state.inc"
#include "engine/state/define_list.h"

#include "projectiles/core/shot_reset.h"

namespace {

// The string "slot, index" matches ArmTimedDrop's parameters: the record whose flag is checked,
// then the record that is positioned.
const kinds::Kind TimedDropKinds[] = {
#define TIMED_DROP(...) LEGACY_KIND_ROW("TimedDrops", "slot, index", __VA_ARGS__)
#include "projectiles/families/timed_drops/timed_drop_kinds.inc"
#undef TIMED_DROP
};

const registry::Function TimedDropCallables[] = {
#define TIMED_DROP KIND_CALLABLES
#include "projectiles/families/timed_drops/timed_drop_kinds.inc"
#undef TIMED_DROP
};

}  // namespace

LEGACY_REGISTER_KINDS(TimedDrops, TimedDropKinds, TimedDropCallables)

// Table order, pool by pool.
void ResetTimedDropPools() {
#define TIMED_DROP KIND_RESET
#include "projectiles/families/timed_drops/timed_drop_kinds.inc"
#undef TIMED_DROP
}
