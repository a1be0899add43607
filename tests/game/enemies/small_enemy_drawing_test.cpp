/*
 * Checks DrawSmallEnemy against reference blit lists. A live enemy draws its body kind (0 to 10)
 * as BodyAsLaidOut gives it, and kinds with flames advance the engine frame. A Destroyed enemy
 * draws an explosion cluster chosen by its Variant and explosion frame, then runs a twenty-frame
 * countdown that plays SndBom, drops a coin and parks the slot. The last test runs MoveSmallEnemy
 * around a draw to show which patterns keep moving while they explode.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/random.h"
#include "game/enemies/enemy_state.h"
#include "game/enemies/small_enemies.h"
#include "layouts/layout.h"
#include "projectiles/shared/asset_handles.h"
#include "tests/game/enemies/enemy_fixture.h"
#include "tests/game/enemies/enemy_pictures.h"

namespace {

class SmallEnemyDrawingTest : public EnemyTest {
 protected:
  // Place sets only the position and Active; each test sets any further fields it needs.
  static SmallEnemyRecord& Place(int slot, float x, float y) {
    SmallEnemyRecord& e = SmallEnemyPool[slot];
    e.x = x;
    e.y = y;
    e.Active = 1;
    return e;
  }
};

// Reference cluster for a variant at explosion frame f: 80-pixel pieces from ImgZbak3b or
// ImgZbak2b and 40-pixel ImgZbak6b pieces, with the source x stepping by f. Pieces spread from (X
// + 20, Y + 20) by multiples of f. For example, with variant 0, f = 4, X = 300 and Y = 200, the
// second piece is at (296, 196).
std::vector<Blit> ClusterAsLaidOut(int variant, int X, int Y, int f) {
  auto big = [f](int picture, int x, int y) { return Blit{picture, x, y, 80 * f, 0, 80 * f + 80, 80}; };
  auto small = [f](int x, int y) { return Blit{ImgZbak6b, x, y, 40 * f, 0, 40 * f + 40, 40}; };
  const int x = X + 20, y = Y + 20;
  switch (variant) {
    case 0:
    // Variants 0 and 1 share one layout; any variant outside 0 to 3 yields an empty list.
    case 1:
      return {big(ImgZbak3b, X, Y), big(ImgZbak3b, x - 6 * f, y - 6 * f), big(ImgZbak3b, x + 6 * f, y + 2 * f),
              big(ImgZbak3b, x - 6 * f, y + 6 * f), big(ImgZbak3b, x + f, y - 6 * f)};
    case 2:
      return {big(ImgZbak2b, X, Y),          small(x - 4 * f, y - 6 * f), small(x + f, y + 7 * f),
              small(x + 7 * f, y - f),       small(x - 6 * f, y + 3 * f), small(x - 7 * f, y - 6 * f),
              small(x + 5 * f, y - 8 * f)};
    case 3:
      return {big(ImgZbak2b, x + 6 * f, y - f),     big(ImgZbak2b, x + 6 * f, y + 6 * f),
              big(ImgZbak2b, x - 6 * f, y + 4 * f), big(ImgZbak2b, x + 2 * f, y - 6 * f),
              big(ImgZbak2b, X, Y),                 big(ImgZbak2b, x - 6 * f, y - 6 * f)};
    default: return {};
  }
}

// Positions are truncated toward zero; the engine frame advances once per
// draw for kinds with flames, whatever their number of flames.
TEST_F(SmallEnemyDrawingTest, EachBodyKindDrawsItsPicturesWhereTheGameLaysThemOut) {
  const int X = layout::X0 + 140, Y = 200;
  const std::uint64_t blank = Blank();
  for (int kind = 0; kind <= 10; ++kind) {
    SCOPED_TRACE(kind);
    // The 0.7 and 0.9 fractions expect positions truncated to X and Y.
    SmallEnemyRecord& e = Place(2, static_cast<float>(X) + 0.7f, static_cast<float>(Y) + 0.9f);
    e.EngineFrame = 7;
    const std::uint64_t drawn = Drawn([kind] { DrawSmallEnemy(2, kind); });
    const std::vector<Blit> expected = BodyAsLaidOut(kind, X, Y, 7);
    EXPECT_EQ(drawn, Drawn([&] { DrawBlits(expected); }));
    EXPECT_NE(drawn, blank);
    // A kind counts as having flames when its layout has more than one blit; body-only kinds leave
    // EngineFrame at 7.
    const bool flames = expected.size() > 1;
    EXPECT_EQ(e.EngineFrame, flames ? 8 : 7);
  }
}

TEST_F(SmallEnemyDrawingTest, TheEngineFrameRunsToNineteenAndStartsAgain) {
  SmallEnemyRecord& e = Place(2, 300.0f, 200.0f);
  // Starting at 18, two draws give 19 and then 0, so the counter wraps after 19.
  e.EngineFrame = 18;
  DrawSmallEnemy(2, 2);
  EXPECT_EQ(e.EngineFrame, 19);
  DrawSmallEnemy(2, 2);
  EXPECT_EQ(e.EngineFrame, 0);
}

TEST_F(SmallEnemyDrawingTest, AKindWithoutABodyDrawsNothing) {
  Place(2, 300.0f, 200.0f);
  const std::uint64_t blank = Blank();
  // Kinds 11 and -1 lie outside 0 to 10 and leave the screen blank.
  EXPECT_EQ(Drawn([] { DrawSmallEnemy(2, 11); }), blank);
  EXPECT_EQ(Drawn([] { DrawSmallEnemy(2, -1); }), blank);
}

TEST_F(SmallEnemyDrawingTest, EachVariantDrawsItsClusterFrameByFrame) {
  const int X = layout::X0 + 140, Y = 200;
  const std::uint64_t blank = Blank();
  for (int variant = 0; variant <= 3; ++variant) {
    // Frames 0, 4 and 9 cover the first, a middle and the last frame of a ten-frame cycle.
    for (int f : {0, 4, 9}) {
      SCOPED_TRACE(testing::Message() << "variant " << variant << " frame " << f);
      SmallEnemyRecord& e = Place(6, static_cast<float>(X) + 0.5f, static_cast<float>(Y) + 0.5f);
      e.Destroyed = 1;
      e.Variant = variant;
      e.ExplosionFrame = f;
      e.ExplosionCycle = 0;
      // The kind argument is 5 throughout; the expected cluster depends only on Variant and the
      // frame.
      const std::uint64_t drawn = Drawn([] { DrawSmallEnemy(6, 5); });
      EXPECT_EQ(drawn, Drawn([&] { DrawBlits(ClusterAsLaidOut(variant, X, Y, f)); }));
      EXPECT_NE(drawn, blank);
    }
  }
}

// Twenty frames in two cycles, a sound at the start of each, the coin dropped
// on the first, the speeds held at 0 throughout; then the slot is idle and
// parked.
TEST_F(SmallEnemyDrawingTest, AnExplosionLastsTwentyFramesAndSoundsTwice) {
  SmallEnemyRecord& e = Place(6, 300.0f, 150.0f);
  e.Destroyed = 1;
  e.vx = 30.0f;
  e.vy = 40.0f;
  // The first peeked number sets the coin's speed; the second must still be next once the
  // explosion ends.
  const std::vector<int> r = PeekRandom(2);
  headless::ClearLog();
  // Over calls 1 to 20 the frame counts 0 to 9 twice, with the cycle going from 0 to 1.
  for (int call = 1; call <= 20; ++call) {
    SCOPED_TRACE(call);
    ASSERT_EQ(e.Active, 1);
    EXPECT_EQ(e.ExplosionFrame, (call - 1) % 10);
    EXPECT_EQ(e.ExplosionCycle, (call - 1) / 10);
    DrawSmallEnemy(6, 0);
    // The twentieth call resets the record, so speeds and position are checked only before it.
    if (call < 20) {
      EXPECT_EQ(e.vx, 0.0f);
      EXPECT_EQ(e.vy, 0.0f);
      EXPECT_EQ(e.Destroyed, 1);
      EXPECT_EQ(e.x, 300.0f);
    }
    // SndBom plays on calls 1 and 11, the first call of each cycle.
    EXPECT_EQ(PlaysOf(SndBom), call <= 10 ? 1 : 2);
  }
  EXPECT_EQ(e.Active, 0);
  EXPECT_EQ(e.Destroyed, 0);
  EXPECT_EQ(e.Dead, 0);
  EXPECT_EQ(e.ExplosionFrame, 0);
  EXPECT_EQ(e.ExplosionCycle, 0);
  EXPECT_EQ(e.x, -500.0f);
  EXPECT_EQ(e.y, 2550.0f);

  const CoinRecord& coin = EnemyCoinPool[6];
  EXPECT_EQ(coin.Falling, 1);
  // The coin drops 20 pixels right of and below the enemy: (300, 150) becomes (320, 170).
  EXPECT_EQ(coin.x, 320.0f);
  EXPECT_EQ(coin.y, 170.0f);
  // The coin's fall speed is r % 160 + 110, between 110 and 269.
  EXPECT_EQ(coin.vy, static_cast<float>(r[0] % 160 + 110));
  // One coin, one random number, for the whole explosion.
  EXPECT_EQ(NextRandom(), r[1]);
}

// Only the patterns whose motion does not come from vx and vy go on moving
// while they explode.
TEST_F(SmallEnemyDrawingTest, AnExplodingEnemyStandsStillUnlessItFallsOrCircles) {
  struct Case {
    int pattern;
    bool moves;
  };
  const Case cases[] = {{0, false}, {1, false}, {3, true}, {4, true}, {5, false}, {8, false}, {9, true}, {10, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pattern);
    SmallEnemyRecord& e = Place(9, 200.0f, 150.0f);
    e.vx = 60.0f;
    e.vy = 60.0f;
    e.Speed = 170.0f;
    e.Angle = 1.0f;
    e.Timer = 5.0f;
    e.Destroyed = 1;
    e.ExplosionFrame = 0;
    e.ExplosionCycle = 0;
    // The sequence is move, then draw during the explosion, then move again; only patterns 3, 4, 9
    // and 10 still change x or y on the second move.
    MoveSmallEnemy(9, c.pattern, 80, 80);
    DrawSmallEnemy(9, 5);
    const float x = e.x, y = e.y;
    MoveSmallEnemy(9, c.pattern, 80, 80);
    EXPECT_EQ(e.x != x || e.y != y, c.moves);
  }
}

}  // namespace
