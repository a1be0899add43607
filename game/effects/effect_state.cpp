/*
 * Defines the fragment pools that effect_state.inc lists, through the engine's define-list header.
 */
#include "game/effects/effect_state.h"

#define STATE_LIST "game/effects/effect_state.inc"
#include "engine/state/define_list.h"
