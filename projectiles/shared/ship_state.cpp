/*
 * Expands the ship state list through define_list.h, matching the header's declare_list.h
 * expansion.
 */
#include "projectiles/shared/ship_state.h"

#define STATE_LIST "projectiles/shared/ship_state.inc"
#include "engine/state/define_list.h"
