#pragma once

#include <cstdint>

#include "engine/state/record.h"

// Coins: the ones the small enemies drop (game/enemies/) and the stage coin
// pools below.
#define COIN_RECORD_FIELDS(FIELD)             \
  FIELD(float, x)                             \
  FIELD(float, y)                             \
  FIELD(float, vy) /* px/s */                 \
  FIELD(std::int32_t, Gone) /* nothing sets it */ \
  FIELD(std::int32_t, Falling)                \
  FIELD(std::int32_t, Collected)              \
  FIELD(std::int32_t, BurstLoops)             \
  FIELD(std::int32_t, BurstFrame)
STATE_RECORD(CoinRecord, COIN_RECORD_FIELDS)

inline constexpr int StageCoinCount = 30;

#define STATE_LIST "projectiles/shared/coin_state.inc"
#include "engine/state/declare_list.h"

// Parks a pool of coins off the field, as every reset of them does.
void ParkCoins(CoinRecord* pool, int count);
