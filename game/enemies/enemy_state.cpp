/*
 * Defines the enemy state listed in enemy_state.inc through the engine's define_list.h.
 */
#include "game/enemies/enemy_state.h"

#define STATE_LIST "game/enemies/enemy_state.inc"
#include "engine/state/define_list.h"
