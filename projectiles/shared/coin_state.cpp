/*
 * Defines the coin state list and a routine that parks a coin pool.
 */
#include "projectiles/shared/coin_state.h"

#include "projectiles/core/records.h"

#define STATE_LIST "projectiles/shared/coin_state.inc"
#include "engine/state/define_list.h"

// Each record gets the park point, zero vy and zeroed flags and burst counters; a count of zero or
// less writes nothing.
void ParkCoins(CoinRecord* pool, int count) {
  for (int i = 0; i < count; ++i) {
    CoinRecord& coin = pool[i];
    coin.x = ParkX;
    coin.y = ParkY;
    coin.vy = 0.0f;
    coin.Gone = 0;
    coin.Falling = 0;
    coin.Collected = 0;
    coin.BurstLoops = 0;
    coin.BurstFrame = 0;
  }
}
