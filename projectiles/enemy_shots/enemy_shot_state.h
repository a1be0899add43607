/*
 * Enemy shot pool sizes and the declarations of their state.
 */
#pragma once

#include "projectiles/core/records.h"

inline constexpr int SmallEnemyAimedShotCount = 21;
/* 21 lines of five records each. */
inline constexpr int SmallEnemyLineShotCount = 105;
inline constexpr int MidEnemyShotCount = 60;

#define STATE_LIST "projectiles/enemy_shots/enemy_shot_state.inc"
#include "engine/state/declare_list.h"
