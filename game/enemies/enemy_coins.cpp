#include "game/enemies/enemy_coins.h"

#include "engine/ox_system.h"
#include "engine/random.h"
#include "engine/state/callable.h"
#include "game/enemies/enemy_state.h"
#include "game/enemies/small_enemies.h"
#include "layouts/layout.h"
#include "projectiles/core/shot_algorithms.h"
#include "projectiles/shared/asset_handles.h"
#include "projectiles/shared/coin_state.h"

namespace {

constexpr int CoinSize = 30;
constexpr int BurstCell = 80;
constexpr int BurstFrames = 10;

// Falling or not, a coin below the screen is parked. Collected is left alone,
// so a burst that falls out finishes where the coin was parked.
void MoveCoin(CoinRecord& coin) {
  if (coin.Falling != 0) coin.y = coin.y + coin.vy * FrameDelta;
  if (coin.y > static_cast<float>(layout::H)) {
    coin.Falling = 0;
    coin.x = ParkX;
    coin.y = ParkY;
  }
}

// The burst runs for two loops of ten frames and keeps falling with the coin.
void DrawCoin(CoinRecord& coin, int picture) {
  if (coin.Collected == 0) {
    DrawShot(coin.x, coin.y, 0, 0, picture, 0, 0, CoinSize, CoinSize);
    return;
  }
  DrawStripCell(coin.x, coin.y, -25, -25, ImgCoinbk1, coin.BurstFrame, BurstCell, BurstCell);
  coin.BurstFrame += 1;
  if (coin.BurstFrame > BurstFrames - 1) {
    coin.BurstFrame = 0;
    coin.BurstLoops += 1;
  }
  if (coin.BurstLoops > 1) {
    coin.Falling = 0;
    coin.Collected = 0;
    coin.Gone = 0;
    coin.BurstFrame = 0;
    coin.BurstLoops = 0;
    coin.x = ParkX;
    coin.y = ParkY;
  }
}

void MovePool(CoinRecord* pool) {
  for (int i = 0; i < StageCoinCount; ++i) MoveCoin(pool[i]);
}

void DrawPool(CoinRecord* pool) {
  for (int i = 0; i < StageCoinCount; ++i) DrawCoin(pool[i], ImgCoin2);
}

}  // namespace

// Called on every frame of the explosion; a coin still falling from the
// previous drop is left alone, so a slot drops one coin per explosion unless
// that coin is parked before the explosion ends.
void DropEnemyCoin(int slot) {
  if (!IsSmallEnemySlot(slot)) return;
  CoinRecord& coin = EnemyCoinPool[slot];
  if (coin.Falling != 0) return;
  const SmallEnemyRecord& e = SmallEnemyPool[slot];
  coin.x = e.x + 20.0f;
  coin.y = e.y + 20.0f;
  coin.Falling = 1;
  coin.Collected = 0;
  coin.BurstFrame = 0;
  coin.vy = static_cast<float>(NextRandom() % 160 + 110);
}

void DrawEnemyCoin(int slot) {
  if (IsSmallEnemySlot(slot)) DrawCoin(EnemyCoinPool[slot], ImgCoin1);
}

void MoveEnemyCoin(int slot) {
  if (IsSmallEnemySlot(slot)) MoveCoin(EnemyCoinPool[slot]);
}

// Each row of stage_coin_pools.inc defines its functions and registers them
// as callables.
#define STAGE_COINS(stem, pool)         \
  void Draw##stem() { DrawPool(pool); } \
  void Move##stem() { MovePool(pool); } \
  REGISTER_CALLABLES(stem, CALLABLE(Draw##stem), CALLABLE(Move##stem))
#include "game/enemies/stage_coin_pools.inc"
#undef STAGE_COINS
