/*
 * Defines the curving chains' state, registers each kind of curving_chain_kinds.inc with its
 * callables through the legacy macros, and resets every pool in table order.
 */
#include "projectiles/families/curving_chains/curving_chains.h"

#define STATE_LIST "projectiles/families/curving_chains/curving_chain_state.inc"
#include "engine/state/define_list.h"

#include "projectiles/core/shot_reset.h"

namespace {

// The empty name list fits the chains, whose kinds have no arm function.
const kinds::Kind CurvingChainKinds[] = {
#define CURVING_CHAIN(...) LEGACY_KIND_ROW("CurvingChains", "", __VA_ARGS__)
#include "projectiles/families/curving_chains/curving_chain_kinds.inc"
#undef CURVING_CHAIN
};

const registry::Function CurvingChainCallables[] = {
#define CURVING_CHAIN KIND_CALLABLES
#include "projectiles/families/curving_chains/curving_chain_kinds.inc"
#undef CURVING_CHAIN
};

}  // namespace

LEGACY_REGISTER_KINDS(CurvingChains, CurvingChainKinds, CurvingChainCallables)

// Table order, pool by pool.
void ResetCurvingChainPools() {
// Each table row becomes one pool's reset, which puts every chain back at rest.
#define CURVING_CHAIN KIND_RESET
#include "projectiles/families/curving_chains/curving_chain_kinds.inc"
#undef CURVING_CHAIN
}
