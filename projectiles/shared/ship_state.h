/*
 * Expands the ship state list through declare_list.h; ship_state.cpp expands the same list through
 * define_list.h.
 */
#pragma once

#define STATE_LIST "projectiles/shared/ship_state.inc"
#include "engine/state/declare_list.h"
