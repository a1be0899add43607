#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/ox_draw.h"
#include "game/ending/score_panel.h"
#include "game/player/player_state.h"
#include "game/session/session_state.h"
#include "layouts/layout.h"
#include "projectiles/shared/asset_handles.h"
#include "tests/support/blit_recorder.h"
#include "tests/support/program_fixture.h"

namespace {

const int X0 = layout::X0;

BlitCall BigDigit(int x, int y, int d) { return KeyedBlit(x, y, ImgSuji09_2, 20 * d, 0, 20 * d + 20, 25); }
BlitCall SmallDigit(int x, int y, int d) { return KeyedBlit(x, y, ImgMymy, 7 * d + 8, 70, 7 * d + 15, 80); }
BlitCall StockLabel() { return KeyedBlit(X0 + 255, 6, ImgMymy, 200, 70, 224, 80); }

std::vector<BlitCall> ScoreDigits(const char* digits) {
  std::vector<BlitCall> calls;
  for (int k = 0; k < 9; ++k) calls.push_back(BigDigit(X0 - 20 + 20 * k, 0, digits[k] - '0'));
  return calls;
}

std::vector<BlitCall> HighScoreDigits(const char* digits) {
  std::vector<BlitCall> calls;
  for (int k = 0; k < 9; ++k) calls.push_back(SmallDigit(X0 + 160 + 10 * k, 6, digits[k] - '0'));
  return calls;
}

std::vector<BlitCall> StockDigits(const char* digits) {
  std::vector<BlitCall> calls;
  for (int k = 0; k < 3; ++k) calls.push_back(SmallDigit(X0 + 280 + 10 * k, 6, digits[k] - '0'));
  return calls;
}

std::vector<BlitCall> Joined(std::initializer_list<std::vector<BlitCall>> parts) {
  std::vector<BlitCall> all;
  for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

std::uint32_t BackPixel(int x, int y) {
  return BackSurface->pixels32 != nullptr ? BackSurface->pixels32[y * BackSurface->pitch + x]
                                          : BackSurface->pixels16[y * BackSurface->pitch + x];
}

class ScorePanelTest : public ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    ASSERT_TRUE(Boot());
  }
};

// The score in nine big digits, the first of them 20 pixels left of the
// field (asked for, never seen), the high score and the stock in small
// digits, then the stock's label.
TEST_F(ScorePanelTest, DrawsScoreHighScoreStockAndLabel) {
  Score = 123456789;
  HighScore = 987654321;
  PlayerStock = 999;
  BlitRecorder blits;
  DrawScorePanel();
  EXPECT_EQ(blits.Calls(), Joined({ScoreDigits("123456789"), HighScoreDigits("987654321"), StockDigits("999"),
                                   {StockLabel()}}));
  EXPECT_EQ(blits.Calls().front().x, X0 - 20);
}

// Leading zeros are digits too: nine and three of them. 999 is a new game's
// stock, 111 a continue's.
TEST_F(ScorePanelTest, ShortNumbersKeepTheirLeadingZeros) {
  struct Case {
    int score, high, stock;
    const char* score9;
    const char* high9;
    const char* stock3;
  };
  const Case cases[] = {
      {0, 500, 999, "000000000", "000000500", "999"},
      {558, 1234, 111, "000000558", "000001234", "111"},
      {999999999, 999999999, 7, "999999999", "999999999", "007"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.score);
    Score = c.score;
    HighScore = c.high;
    PlayerStock = c.stock;
    BlitRecorder blits;
    DrawScorePanel();
    EXPECT_EQ(blits.Calls(),
              Joined({ScoreDigits(c.score9), HighScoreDigits(c.high9), StockDigits(c.stock3), {StockLabel()}}));
  }
}

// A stock below 0 (after the last death, before the continue) is not drawn;
// 0 is.
TEST_F(ScorePanelTest, ANegativeStockIsLeftOut) {
  Score = 42;
  HighScore = 500;
  PlayerStock = -16;
  {
    BlitRecorder blits;
    DrawScorePanel();
    EXPECT_EQ(blits.Calls(), Joined({ScoreDigits("000000042"), HighScoreDigits("000000500"), {StockLabel()}}));
  }
  PlayerStock = 0;
  BlitRecorder blits;
  DrawScorePanel();
  EXPECT_EQ(blits.Calls(), Joined({ScoreDigits("000000042"), HighScoreDigits("000000500"), StockDigits("000"),
                                   {StockLabel()}}));
}

// On the screen: the score's last eight digits from the field's left edge,
// nothing left of the field, the small digits on the row below.
TEST_F(ScorePanelTest, TheDigitsSitAlongTheTopOfTheField) {
  Score = 888888888;
  HighScore = 888888888;
  PlayerStock = 888;
  oxDraw::ClearScreen();
  DrawScorePanel();
  int inkLeftOfField = 0;
  for (int y = 0; y < 25; ++y) {
    for (int x = 0; x < X0; ++x) inkLeftOfField += BackPixel(x, y) != 0;
  }
  EXPECT_EQ(inkLeftOfField, 0);
  // Each visible big digit cell and small digit cell holds some ink.
  auto inkIn = [](int left, int top, int width, int height) {
    int ink = 0;
    for (int y = top; y < top + height; ++y) {
      for (int x = left; x < left + width; ++x) ink += BackPixel(x, y) != 0;
    }
    return ink;
  };
  for (int k = 1; k < 9; ++k) EXPECT_GT(inkIn(X0 - 20 + 20 * k, 0, 20, 25), 0) << "score digit " << k;
  for (int k = 0; k < 9; ++k) EXPECT_GT(inkIn(X0 + 160 + 10 * k, 6, 7, 10), 0) << "high score digit " << k;
  for (int k = 0; k < 3; ++k) EXPECT_GT(inkIn(X0 + 280 + 10 * k, 6, 7, 10), 0) << "stock digit " << k;
  EXPECT_GT(inkIn(X0 + 255, 6, 24, 10), 0);
}

// A score no game reaches (negative) draws its minus sign as a cell outside
// the picture: nothing, and nothing read out of bounds.
TEST_F(ScorePanelTest, ANegativeScoreDrawsNoSign) {
  Score = -5;
  HighScore = -2147483647 - 1;
  PlayerStock = 5;
  BlitRecorder blits;
  oxDraw::ClearScreen();
  DrawScorePanel();
  ASSERT_EQ(blits.Calls().size(), 9u + 9u + 3u + 1u);
  EXPECT_EQ(blits.Calls()[0], BigDigit(X0 - 20, 0, '-' - '0'));
  EXPECT_EQ(blits.Calls()[9], SmallDigit(X0 + 160, 6, '-' - '0'));
}

}  // namespace
