/*
 * Defines the background records listed in background_state.inc through the shared define_list
 * expansion.
 */
#include "game/backgrounds/background_state.h"

#define STATE_LIST "game/backgrounds/background_state.inc"
#include "engine/state/define_list.h"
