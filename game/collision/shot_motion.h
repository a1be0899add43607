#pragma once

#include "game/weapons/weapon_state.h"
#include "projectiles/core/records.h"

// Where RunCollisionPass leaves a shot it retires (pool A also gets its path
// timer back to 0, so a new arming starts the path from its beginning).
inline constexpr int RetiredShotPosition = 5000;

// One frame of a shot of pool B, C or D: whole-pixel steps per frame, not
// scaled by the frame time; a shot that has left is retired.
void MoveShotB(PlayerShotRecord& shot, int group);
void MoveShotC(PlayerShotRecord& shot, int group);
void MoveShotD(PlayerShotRecord& shot, int group);

// One frame of a path shot of pool A: its timer runs 20 a second and picks at
// most one step from its group's timetable; above the top it is retired.
void MovePathShot(RayShotRecord& shot, int group);

void RetireShot(PlayerShotRecord& shot);
void RetirePathShot(RayShotRecord& shot);
