/*
 * Expands the input-state list that ox_input.h declares, here through define_list.h.
 */
#include "engine/ox_input.h"

#define STATE_LIST "engine/input_state.inc"
#include "engine/state/define_list.h"
