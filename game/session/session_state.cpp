/*
 * Sets STATE_LIST to session_state.inc, then expands it through define_list.h.
 */
#include "game/session/session_state.h"

#define STATE_LIST "game/session/session_state.inc"
#include "engine/state/define_list.h"
