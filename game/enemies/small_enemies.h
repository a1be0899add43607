#pragma once

// The small enemies of the stage scripts: 21 slots, each flown by a fixed
// pattern and drawn as a fixed body kind that the stage chooses per slot.
// w and h are the enemy's size for the spawn height and the off-screen test.
void SpawnSmallEnemy(int slot, int w, int h);
void MoveSmallEnemy(int slot, int pattern, int w, int h);
// Draws the body, or, once hit, one frame of the explosion (which also drops
// the slot's coin and ends by parking the slot).
void DrawSmallEnemy(int slot, int kind);

// Arm the slot's shots in the enemy-shot pools, aimed at the ship; the
// projectiles move and draw them.
void FireSmallEnemyAimedShot(int slot);
void FireSmallEnemyLineShot(int slot);

bool IsSmallEnemySlot(int slot);
