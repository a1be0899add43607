/*
 * Defines the timed-spread family's state and registers its kinds. The kinds table is expanded
 * three times, with TIMED_SPREAD bound to the row, callable and reset macros in turn, so every
 * list follows the table's order.
 */
#include "projectiles/families/timed_spreads/timed_spreads.h"

#define STATE_LIST "projectiles/families/timed_spreads/timed_spread_state.inc"
#include "engine/state/define_list.h"

#include "projectiles/core/shot_reset.h"

namespace {

// The string "index, groupFirst" matches ArmTimedSpread's parameters: the record to activate, then
// the first record of its group.
const kinds::Kind TimedSpreadKinds[] = {
#define TIMED_SPREAD(...) LEGACY_KIND_ROW("TimedSpreads", "index, groupFirst", __VA_ARGS__)
#include "projectiles/families/timed_spreads/timed_spread_kinds.inc"
#undef TIMED_SPREAD
};

const registry::Function TimedSpreadCallables[] = {
#define TIMED_SPREAD KIND_CALLABLES
#include "projectiles/families/timed_spreads/timed_spread_kinds.inc"
#undef TIMED_SPREAD
};

}  // namespace

LEGACY_REGISTER_KINDS(TimedSpreads, TimedSpreadKinds, TimedSpreadCallables)

// Table order, pool by pool.
void ResetTimedSpreadPools() {
#define TIMED_SPREAD KIND_RESET
#include "projectiles/families/timed_spreads/timed_spread_kinds.inc"
#undef TIMED_SPREAD
}
