/*
 * Defines the aimed rings' state, registers each kind of aimed_ring_kinds.inc with its callables
 * through the legacy macros, and resets every pool in table order.
 */
#include "projectiles/families/aimed_rings/aimed_rings.h"

#define STATE_LIST "projectiles/families/aimed_rings/aimed_ring_state.inc"
#include "engine/state/define_list.h"

#include "projectiles/core/shot_reset.h"

namespace {

// The name index matches the arm function's one parameter.
const kinds::Kind AimedRingKinds[] = {
#define AIMED_RING(...) LEGACY_KIND_ROW("AimedRings", "index", __VA_ARGS__)
#include "projectiles/families/aimed_rings/aimed_ring_kinds.inc"
#undef AIMED_RING
};

const registry::Function AimedRingCallables[] = {
#define AIMED_RING KIND_CALLABLES
#include "projectiles/families/aimed_rings/aimed_ring_kinds.inc"
#undef AIMED_RING
};

}  // namespace

LEGACY_REGISTER_KINDS(AimedRings, AimedRingKinds, AimedRingCallables)

// Table order, pool by pool.
void ResetAimedRingPools() {
// Each table row becomes one pool's reset.
#define AIMED_RING KIND_RESET
#include "projectiles/families/aimed_rings/aimed_ring_kinds.inc"
#undef AIMED_RING
}
