#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <vector>

#include "engine/ox_draw.h"
#include "game/ending/ending_state.h"
#include "game/ending/ranking.h"
#include "game/session/session_state.h"
#include "layouts/layout.h"
#include "projectiles/shared/asset_handles.h"
#include "tests/support/blit_recorder.h"
#include "tests/support/program_fixture.h"

namespace {

using Table = std::array<int, RankingCount>;

constexpr Table BuiltIn = {100000000, 70000000, 30000000, 20000000, 1000000, 700000, 50000};

Table Shown() {
  Table t;
  for (int i = 0; i < RankingCount; ++i) t[i] = RankingScores[i];
  return t;
}

std::uint32_t BackPixel(int x, int y) {
  return BackSurface->pixels32 != nullptr ? BackSurface->pixels32[y * BackSurface->pitch + x]
                                          : BackSurface->pixels16[y * BackSurface->pitch + x];
}

class RankingTest : public ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    ASSERT_TRUE(Boot());
  }
};

// The high score takes the place of the first entry, top down, that it or
// the score reaches; nothing below moves down, so the entry it replaced is
// gone.
TEST_F(RankingTest, TheHighScoreReplacesTheFirstEntryItReaches) {
  struct Case {
    const char* name;
    int high;
    int score;
    Table shown;
  };
  const Case cases[] = {
      {"above the top", 123456789, 123456789,
       {123456789, 70000000, 30000000, 20000000, 1000000, 700000, 50000}},
      {"equal to the top", 100000000, 0, BuiltIn},
      {"between 30000000 and 20000000", 25000000, 25000000,
       {100000000, 70000000, 30000000, 25000000, 1000000, 700000, 50000}},
      {"between 1000000 and 700000", 800000, 12,
       {100000000, 70000000, 30000000, 20000000, 1000000, 800000, 50000}},
      {"equal to the last", 50000, 50000, {100000000, 70000000, 30000000, 20000000, 1000000, 700000, 50000}},
      {"below the last", 49999, 49999, BuiltIn},
      {"a new game's", 500, 0, BuiltIn},
      // Only the score reaches an entry: the high score is written there.
      {"score above the high score", 500, 800000,
       {100000000, 70000000, 30000000, 20000000, 1000000, 500, 50000}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HighScore = c.high;
    Score = c.score;
    DrawRanking();
    EXPECT_EQ(Shown(), c.shown);
  }
}

// Nothing is kept from one call to the next.
TEST_F(RankingTest, EveryCallStartsFromTheBuiltInTable) {
  HighScore = 999999999;
  DrawRanking();
  EXPECT_EQ(RankingScores[0], 999999999);
  HighScore = 500;
  Score = 0;
  DrawRanking();
  EXPECT_EQ(Shown(), BuiltIn);
  for (int& entry : RankingScores) entry = 7;
  DrawRanking();
  EXPECT_EQ(Shown(), BuiltIn);
}

// The heading, then per row the rank and the nine digits of its entry.
TEST_F(RankingTest, EachRowShowsItsRankAndNineDigits) {
  HighScore = 25000000;
  Score = 0;
  BlitRecorder blits;
  DrawRanking();
  const int x0 = layout::X0;
  const int top = layout::DY / 2;
  std::vector<BlitCall> expected = {KeyedBlit(x0 - 20, 40 + top, ImgRanking1, 0, 0, 400, 100)};
  const Table shown = {100000000, 70000000, 30000000, 25000000, 1000000, 700000, 50000};
  for (int r = 0; r < RankingCount; ++r) {
    const int y = 165 + top + 40 * r;
    expected.push_back(KeyedBlit(x0 + 10, y, ImgSuji09_2, 20 * (r + 1), 0, 20 * (r + 1) + 20, 25));
    char digits[16];
    std::snprintf(digits, sizeof digits, "%09d", shown[r]);
    for (int k = 0; k < 9; ++k) {
      const int d = digits[k] - '0';
      expected.push_back(KeyedBlit(x0 + 90 + 20 * k, y, ImgSuji09_2, 20 * d, 0, 20 * d + 20, 25));
    }
  }
  EXPECT_EQ(blits.Calls(), expected);
}

// On the screen the heading is cut to the field (it is 400 wide) and every
// row lies inside it.
TEST_F(RankingTest, TheTableSitsInsideTheField) {
  HighScore = 500;
  oxDraw::ClearScreen();
  DrawRanking();
  int outside = 0;
  int inside = 0;
  for (int y = 0; y < layout::H; ++y) {
    for (int x = 0; x < layout::W; ++x) {
      const bool ink = BackPixel(x, y) != 0;
      if (x < layout::X0 || x >= layout::X0 + 360) {
        outside += ink;
      } else {
        inside += ink;
      }
    }
  }
  EXPECT_EQ(outside, 0);
  EXPECT_GT(inside, 0);
  // The last row's digits end at y = 405 + 25 and x = X0 + 90 + 180.
  int belowRows = 0;
  for (int y = 165 + layout::DY / 2 + 40 * 6 + 25; y < layout::H; ++y) {
    for (int x = layout::X0; x < layout::X0 + 360; ++x) belowRows += BackPixel(x, y) != 0;
  }
  EXPECT_EQ(belowRows, 0);
}

}  // namespace
