/*
 * Checks how coins are dropped, fall, are parked, are drawn and play their collection burst, for
 * the enemy coin slots and the three stage coin pools alike. Each test sets a CoinRecord by hand
 * through Falling, calls the game's move or draw, and checks fields or a back-buffer hash against
 * blits laid out by hand. The fixture's 1/16 s frame time makes falls exact: 160 px/s moves a coin
 * 10 px a frame. A drop draws one random number, so tests peek at the sequence first and compare
 * against it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "engine/random.h"
#include "game/enemies/enemy_coins.h"
#include "game/enemies/enemy_state.h"
#include "layouts/layout.h"
#include "projectiles/shared/asset_handles.h"
#include "projectiles/shared/coin_state.h"
#include "tests/game/enemies/enemy_fixture.h"

namespace {

class EnemyCoinTest : public EnemyTest {
 protected:
  // Sets only position, speed and the Falling flag; Collected, BurstFrame and BurstLoops keep
  // whatever the record held, so burst tests set Collected afterwards.
  static CoinRecord& Falling(CoinRecord& coin, float x, float y, float vy) {
    coin.x = x;
    coin.y = y;
    coin.vy = vy;
    coin.Falling = 1;
    return coin;
  }
};

// An enemy at (250.5, 100) puts the coin 20 px right and 20 px down, at (270.5, 120). Collected
// and BurstFrame are cleared, but BurstLoops is left at 1.
TEST_F(EnemyCoinTest, ADropPlacesTheCoinAtTheEnemyOnlyWhenItIsIdle) {
  SmallEnemyPool[4].x = 250.5f;
  SmallEnemyPool[4].y = 100.0f;
  CoinRecord& coin = EnemyCoinPool[4];
  coin.Collected = 1;
  coin.BurstFrame = 3;
  coin.BurstLoops = 1;
  // PeekRandom restores the seed, so r[0] is the very number the drop then consumes for its speed.
  const std::vector<int> r = PeekRandom(1);
  DropEnemyCoin(4);
  EXPECT_EQ(coin.x, 270.5f);
  EXPECT_EQ(coin.y, 120.0f);
  EXPECT_EQ(coin.vy, static_cast<float>(r[0] % 160 + 110));
  EXPECT_EQ(coin.Falling, 1);
  EXPECT_EQ(coin.Collected, 0);
  EXPECT_EQ(coin.BurstFrame, 0);
  EXPECT_EQ(coin.BurstLoops, 1);

  // Still falling: a second drop changes nothing and draws no number.
  SmallEnemyPool[4].x = 10.0f;
  // An unchanged RandomNext after the second drop shows the drop returned before drawing a number.
  const std::uint32_t seed = RandomNext;
  DropEnemyCoin(4);
  EXPECT_EQ(coin.x, 270.5f);
  EXPECT_EQ(RandomNext, seed);
}

// The speed is r % 160 + 110, so 110 to 269; with the fixed seed 3000 draws reach both ends.
TEST_F(EnemyCoinTest, CoinsFallAtBetween110And269PixelsPerSecond) {
  float lowest = 1e9f, highest = 0.0f;
  for (int i = 0; i < 3000; ++i) {
    // Clearing Falling makes each drop start a fresh fall instead of being ignored.
    EnemyCoinPool[0].Falling = 0;
    DropEnemyCoin(0);
    lowest = std::min(lowest, EnemyCoinPool[0].vy);
    highest = std::max(highest, EnemyCoinPool[0].vy);
  }
  EXPECT_EQ(lowest, 110.0f);
  EXPECT_EQ(highest, 269.0f);
}

// The same mover serves the enemy coins and the stage pools.
struct CoinPool {
  const char* name;
  CoinRecord* record;
  std::function<void()> move;
  std::function<void()> draw;
  // Points at the picture handle the drawer is expected to blit for an uncollected coin.
  int* picture;
};

// Enemy coins are moved and drawn one slot at a time; each stage pool is moved and drawn whole, so
// one record from each stands in for its pool.
std::vector<CoinPool> CoinPools() {
  return {
      {"enemy coin 7", &EnemyCoinPool[7], [] { MoveEnemyCoin(7); }, [] { DrawEnemyCoin(7); }, &ImgCoin1},
      {"stage 1 coin 29", &Stage1CoinPool[29], MoveStage1Coins, DrawStage1Coins, &ImgCoin2},
      {"stage 2 coin 0", &Stage2CoinPool[0], MoveStage2Coins, DrawStage2Coins, &ImgCoin2},
      {"stage 3 coin 13", &Stage3CoinPool[13], MoveStage3Coins, DrawStage3Coins, &ImgCoin2},
  };
}

// 160 px/s at 1/16 s is 10 px: 100 becomes 110, and x never changes.
TEST_F(EnemyCoinTest, AFallingCoinFallsAndIsParkedOnceBelowTheScreen) {
  const float H = static_cast<float>(layout::H);
  for (const CoinPool& pool : CoinPools()) {
    SCOPED_TRACE(pool.name);
    CoinRecord& coin = Falling(*pool.record, 200.0f, 100.0f, 160.0f);
    pool.move();
    EXPECT_EQ(coin.y, 110.0f);
    EXPECT_EQ(coin.x, 200.0f);

    // From H - 10 one move lands exactly on H and the coin is still falling; only the next move
    // parks it at (-500, 2550) and clears Falling.
    coin.y = H - 10.0f;
    pool.move();
    EXPECT_EQ(coin.y, H);
    EXPECT_EQ(coin.Falling, 1);
    pool.move();
    EXPECT_EQ(coin.Falling, 0);
    EXPECT_EQ(coin.x, -500.0f);
    EXPECT_EQ(coin.y, 2550.0f);

    // A coin that is not falling stays where it is, unless below the screen.
    coin.x = 200.0f;
    coin.y = 100.0f;
    pool.move();
    EXPECT_EQ(coin.y, 100.0f);
    // Parking does not depend on Falling: an idle coin just below the screen is parked too.
    coin.y = H + 0.5f;
    pool.move();
    EXPECT_EQ(coin.y, 2550.0f);
  }
}

// Positions of X + 0.9 and Y + 0.9 are drawn at X and Y, so the drawers drop the fraction; the
// coin is a 30 by 30 cell.
TEST_F(EnemyCoinTest, AnUncollectedCoinDrawsItsPicture) {
  const int X = layout::X0 + 100, Y = 150;
  const std::uint64_t blank = Blank();
  for (const CoinPool& pool : CoinPools()) {
    SCOPED_TRACE(pool.name);
    Falling(*pool.record, static_cast<float>(X) + 0.9f, static_cast<float>(Y) + 0.9f, 100.0f);
    const std::uint64_t drawn = Drawn(pool.draw);
    EXPECT_EQ(drawn, Drawn([&] { DrawBlits({{*pool.picture, X, Y, 0, 0, 30, 30}}); }));
    EXPECT_NE(drawn, blank);
    pool.record->x = -500.0f;
    pool.record->y = 2550.0f;
  }
}

// Collected: two loops of the ten-cell burst, centred on the coin and falling
// with it, then the coin is idle and parked.
TEST_F(EnemyCoinTest, ACollectedCoinPlaysItsBurstForTwentyFramesWhileItFalls) {
  const int X = layout::X0 + 100;
  for (const CoinPool& pool : CoinPools()) {
    SCOPED_TRACE(pool.name);
    CoinRecord& coin = Falling(*pool.record, static_cast<float>(X), 100.0f, 16.0f);
    coin.Collected = 1;
    for (int frame = 0; frame < 20; ++frame) {
      SCOPED_TRACE(frame);
      ASSERT_EQ(coin.Collected, 1);
      const int f = frame % 10, y = 100 + frame;
      const std::uint64_t drawn = Drawn(pool.draw);
      EXPECT_EQ(drawn, Drawn([&] { DrawBlits({{ImgCoinbk1, X - 25, y - 25, 80 * f, 0, 80 * f + 80, 80}}); }));
      pool.move();
    }
    EXPECT_EQ(coin.Collected, 0);
    EXPECT_EQ(coin.Falling, 0);
    EXPECT_EQ(coin.BurstFrame, 0);
    EXPECT_EQ(coin.BurstLoops, 0);
    EXPECT_EQ(coin.x, -500.0f);
    EXPECT_EQ(coin.y, 2550.0f);
  }
}

// Parked at once below the screen, the burst runs on where the coin was
// parked, out of sight, until its twenty frames are over.
TEST_F(EnemyCoinTest, ABurstThatFallsOutFinishesOffScreen) {
  // At 32 px/s one move takes the coin from H - 1 to H + 1, below the screen, so it is parked
  // while Collected is still 1.
  CoinRecord& coin = Falling(EnemyCoinPool[3], 200.0f, static_cast<float>(layout::H) - 1.0f, 32.0f);
  coin.Collected = 1;
  DrawEnemyCoin(3);
  MoveEnemyCoin(3);
  EXPECT_EQ(coin.y, 2550.0f);
  EXPECT_EQ(coin.Falling, 0);
  EXPECT_EQ(coin.Collected, 1);
  const std::uint64_t blank = Blank();
  // At y 2550 the burst lands outside the back buffer, so the hash matches the blank screen until
  // the twentieth frame ends the burst.
  for (int frame = 1; frame < 20; ++frame) {
    EXPECT_EQ(Drawn([] { DrawEnemyCoin(3); }), blank);
    MoveEnemyCoin(3);
  }
  EXPECT_EQ(coin.Collected, 0);
  EXPECT_EQ(coin.BurstLoops, 0);
}

}  // namespace
