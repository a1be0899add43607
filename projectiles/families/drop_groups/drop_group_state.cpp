/*
 * Defines the drop-group family's state and registers its kinds. The kinds table is expanded three
 * times with DROP_GROUP rebound each time, so the kind rows, callables and pool resets all follow
 * the table's order.
 */
#include "projectiles/families/drop_groups/drop_groups.h"

#define STATE_LIST "projectiles/families/drop_groups/drop_group_state.inc"
#include "engine/state/define_list.h"

#include "projectiles/core/shot_reset.h"

namespace {

// The string "slot, first" names the two parameters that each ArmDropGroup kind takes, in their
// order.
const kinds::Kind DropGroupKinds[] = {
#define DROP_GROUP(...) LEGACY_KIND_ROW("DropGroups", "slot, first", __VA_ARGS__)
#include "projectiles/families/drop_groups/drop_group_kinds.inc"
#undef DROP_GROUP
};

const registry::Function DropGroupCallables[] = {
#define DROP_GROUP KIND_CALLABLES
#include "projectiles/families/drop_groups/drop_group_kinds.inc"
#undef DROP_GROUP
};

}  // namespace

LEGACY_REGISTER_KINDS(DropGroups, DropGroupKinds, DropGroupCallables)

// Table order, pool by pool.
void ResetDropGroupPools() {
#define DROP_GROUP KIND_RESET
#include "projectiles/families/drop_groups/drop_group_kinds.inc"
#undef DROP_GROUP
}
