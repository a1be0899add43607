#pragma once

// The coin each small-enemy slot drops when it explodes, and the three stage
// coin pools, which nothing places but which are moved and drawn all the same.
// A collected coin (the collision pass sets Collected) shows its pickup burst.
void DropEnemyCoin(int slot);
void DrawEnemyCoin(int slot);
void MoveEnemyCoin(int slot);

// Every stage coin pool is one row of stage_coin_pools.inc:
// STAGE_COINS(Stage1Coins, Stage1CoinPool) gives
//   void DrawStage1Coins();  void MoveStage1Coins();
#define STAGE_COINS(stem, pool) \
  void Draw##stem();            \
  void Move##stem();
#include "game/enemies/stage_coin_pools.inc"
#undef STAGE_COINS
