/*
 * Defines the ending's state records that ending_state.inc lists, through the engine's define-list
 * header.
 */
#include "game/ending/ending_state.h"

#define STATE_LIST "game/ending/ending_state.inc"
#include "engine/state/define_list.h"
