/*
 * Defines the boss state that boss_state.h declares from the same list file.
 */
#include "projectiles/shared/boss_state.h"

#define STATE_LIST "projectiles/shared/boss_state.inc"
#include "engine/state/define_list.h"
