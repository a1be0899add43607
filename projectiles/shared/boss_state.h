/*
 * Declares the boss state listed in boss_state.inc, using the boss record types.
 */
#pragma once

#include "projectiles/shared/boss_records.h"

#define STATE_LIST "projectiles/shared/boss_state.inc"
#include "engine/state/declare_list.h"
