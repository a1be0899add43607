#pragma once

#include "projectiles/enemy_shots/enemy_shot_state.h"

// The small and mid enemies' shots: the stage frames call each mover and then
// its drawer once for every slot or group they use. An index out of range
// does nothing, and so does a style the drawer does not know.

// Group 0-3: the 15 records 15g .. 15g + 14 of one mid enemy.
void MoveMidEnemyShot(int g);
// The stages always pass style 1.
void DrawMidEnemyShot(int g, int style);

// Slot 0-20: record i; style 0 the 16-pixel animated shot, 1 the 30-pixel one.
void MoveSmallEnemyAimedShot(int i);
void DrawSmallEnemyAimedShot(int i, int style);

// Group 0-20: the line of records 5g .. 5g + 4; styles as for the aimed shot.
void MoveSmallEnemyLineShot(int g);
void DrawSmallEnemyLineShot(int g, int style);
