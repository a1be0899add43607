/*
 * The frame timer's state variables come from expanding the list named by STATE_LIST through
 * define_list.h.
 */
#include "engine/ox_system.h"

#define STATE_LIST "engine/frame_timer_state.inc"
#include "engine/state/define_list.h"
