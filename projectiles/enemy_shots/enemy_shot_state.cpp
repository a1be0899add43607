/*
 * Defines the state that the header declares, from the same list.
 */
#include "projectiles/enemy_shots/enemy_shot_state.h"

#define STATE_LIST "projectiles/enemy_shots/enemy_shot_state.inc"
#include "engine/state/define_list.h"
