/*
 * Sets STATE_LIST to session_state.inc, then expands it through declare_list.h.
 */
#pragma once

#define STATE_LIST "game/session/session_state.inc"
#include "engine/state/declare_list.h"
