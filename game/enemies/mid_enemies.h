#pragma once

// The two mid enemies of stages 2 and 3 (slots 0 and 1 in stage 2, 2 and 3 in
// stage 3): they drop in, circle for ever, fire three-shot fans on a timer,
// trail smoke once damaged and explode when their hit points are gone.
// type 1 enters on the left and turns one way, type 2 on the right and turns
// the other. w and h of the mover are not read.
void SpawnMidEnemy(int slot, int w, int h, int type);
void MoveMidEnemy(int slot, int type, int w, int h);
void DrawMidEnemy(int slot, int kind);

void EmitMidEnemySmoke(int slot, int w, int h);
void MoveMidEnemySmoke(int slot, int w, int h);
void DrawMidEnemySmoke(int slot);

// Count the slot's fan timers and arm the fans that are due in the
// enemy-shot pool; the projectiles move and draw them.
void RunMidEnemyShotTimers(int slot);
void FireMidEnemyFanShot(int slot, int k, int first);

bool IsMidEnemySlot(int slot);
