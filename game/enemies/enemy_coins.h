#pragma once

// The coin each small-enemy slot drops when it explodes, and the three stage
// coin pools, which nothing places but which are moved and drawn all the same.
// A collected coin (the collision pass sets Collected) shows its pickup burst.
void DropEnemyCoin(int slot);
void DrawEnemyCoin(int slot);
void MoveEnemyCoin(int slot);

void DrawStage1Coins();
void DrawStage2Coins();
void DrawStage3Coins();
void MoveStage1Coins();
void MoveStage2Coins();
void MoveStage3Coins();
