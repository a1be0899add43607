#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/ox_draw.h"
#include "engine/random.h"
#include "layouts/layout.h"
#include "tests/draw/draw_fixture.h"

namespace {

// A snapshot pixel that tells its coordinates and is never black.
std::uint32_t Snap(int x, int y) {
  return (static_cast<std::uint32_t>(0x80 | (x & 0x7F)) << 16) | (static_cast<std::uint32_t>(0x80 | (y & 0x7F)) << 8) |
         static_cast<std::uint32_t>(0x80 | ((x >> 7) << 2) | (y >> 7));
}

// Where a screen pixel comes from in the snapshot, or nothing (stays black).
using Source = std::optional<std::pair<int, int>>;

class TransitionTest : public DrawTest {
 protected:
  void SetUp() override {
    DrawTest::SetUp();
    w_ = layout::W;
    h_ = layout::H;
    for (int y = 0; y < h_; ++y)
      for (int x = 0; x < w_; ++x) SetObjectPixel(1, x, y, Snap(x, y));
    oxDraw::SetClipRect(0, 0, w_, h_);
    oxDraw::ClearScreen();
  }

  void Start(int type, int steps, int step) {
    TransitionRecord = {type, step, -1, steps};
  }

  // Presents one frame and compares every back-buffer pixel with the model.
  void ExpectFrame(const std::function<Source(int, int)>& model) {
    oxDraw::Present();
    for (int y = 0; y < h_; ++y) {
      for (int x = 0; x < w_; ++x) {
        const Source from = model(x, y);
        std::uint32_t want = 0;
        if (from && from->first >= 0 && from->first < w_ && from->second >= 0 && from->second < h_)
          want = Snap(from->first, from->second);
        ASSERT_EQ(BackPixel(x, y), want) << "at " << x << "," << y;
      }
    }
  }

  int w_ = 0, h_ = 0;
};

// A screen pixel and the snapshot pixel it must show; a source x of -1 means
// the pixel stays black. The sources are worked out by hand from the effect's
// rule (H div N, W div N, halves moved apart), for H = 480 and W = 360 or 640.
struct Probe {
  int x, y, sourceX, sourceY;
};

struct SlideCase {
  int type, n, s;
  std::vector<Probe> at360;  // W = 360 (also used when the effect ignores W)
  std::vector<Probe> at640;  // W = 640; empty when the same as at360
};

// Types 5 to 12 at a few steps.
TEST_F(TransitionTest, SlidesAndWipesPutTheSnapshotWhereTheStepSays) {
  const SlideCase cases[] = {
      // Up by 48 (480 div 10) on the first frame, by 8 x 48 = 384 at s = 3.
      {5, 10, 10, {{0, 0, 0, 48}, {5, 431, 5, 479}, {5, 432, -1, 0}}, {}},
      {5, 10, 3, {{0, 0, 0, 384}, {7, 95, 7, 479}, {7, 96, -1, 0}}, {}},
      // Down by 4 x 48 = 192.
      {6, 10, 7, {{0, 191, -1, 0}, {0, 192, 0, 0}, {3, 479, 3, 287}}, {}},
      // Left by one step: 36 or 64 pixels.
      {7, 10, 10, {{0, 9, 36, 9}, {323, 9, 359, 9}, {324, 9, -1, 0}}, {{0, 9, 64, 9}, {575, 9, 639, 9}, {576, 9, -1, 0}}},
      // Right by 7 x 45 = 315, or 7 x 80 = 560.
      {8, 8, 2, {{314, 4, -1, 0}, {315, 4, 0, 4}, {359, 4, 44, 4}}, {{559, 4, -1, 0}, {560, 4, 0, 4}, {639, 4, 79, 4}}},
      // Halves apart: the top half up by 2 x 24, the bottom half down to 240 + 48.
      {9, 10, 9, {{1, 0, 1, 48}, {1, 191, 1, 239}, {1, 192, -1, 0}, {1, 287, -1, 0}, {1, 288, 1, 240}, {1, 479, 1, 431}}, {}},
      // -240 div 7 is -34 (toward zero): the top half at -238, the bottom at 478.
      {9, 7, 1, {{2, 0, 2, 238}, {2, 1, 2, 239}, {2, 2, -1, 0}, {2, 477, -1, 0}, {2, 478, 2, 240}, {2, 479, 2, 241}}, {}},
      // -180 div 7 = -25, -320 div 7 = -45; six steps in.
      {10, 7, 2, {{0, 3, 150, 3}, {29, 3, 179, 3}, {30, 3, -1, 0}, {329, 3, -1, 0}, {330, 3, 180, 3}, {359, 3, 209, 3}},
       {{0, 3, 270, 3}, {49, 3, 319, 3}, {50, 3, -1, 0}, {589, 3, -1, 0}, {590, 3, 320, 3}, {639, 3, 369, 3}}},
      // The left 4 x 36 = 144 (4 x 64 = 256) columns.
      {11, 10, 4, {{143, 6, 143, 6}, {144, 6, -1, 0}}, {{255, 6, 255, 6}, {256, 6, -1, 0}}},
      // From 6 x 36 = 216 (6 x 64 = 384) on.
      {12, 10, 5, {{215, 6, -1, 0}, {216, 6, 216, 6}, {359, 6, 359, 6}}, {{383, 6, -1, 0}, {384, 6, 384, 6}, {639, 6, 639, 6}}},
  };
  ASSERT_TRUE(w_ == 360 || w_ == 640);
  ASSERT_EQ(h_, 480);
  for (const SlideCase& c : cases) {
    SCOPED_TRACE("type " + std::to_string(c.type) + " N " + std::to_string(c.n) + " s " + std::to_string(c.s));
    oxDraw::ClearScreen();
    Start(c.type, c.n, c.s);
    oxDraw::Present();
    const std::vector<Probe>& probes = w_ == 640 && !c.at640.empty() ? c.at640 : c.at360;
    for (const Probe& p : probes) {
      const std::uint32_t want = p.sourceX < 0 ? 0 : Snap(p.sourceX, p.sourceY);
      EXPECT_EQ(BackPixel(p.x, p.y), want) << "at " << p.x << "," << p.y;
    }
  }
}

// Seed 1 gives the C library's sample sequence 16838, 5758, 10113, 17515; at
// N 30 and s 22 a row moves to x = r mod 18 - 9: -1, 7, 6, -8 for rows 1 to 4
// (row 0 is a row of the new scene, and draws nothing).
TEST_F(TransitionTest, LineJitterRowsMoveByTheirRandomNumbers) {
  Start(3, 30, 22);
  SeedRandom(1);
  oxDraw::Present();
  EXPECT_EQ(BackPixel(100, 0), 0u);
  EXPECT_EQ(BackPixel(100, 1), Snap(101, 1));
  EXPECT_EQ(BackPixel(100, 2), Snap(93, 2));
  EXPECT_EQ(BackPixel(100, 3), Snap(94, 3));
  EXPECT_EQ(BackPixel(100, 4), Snap(108, 4));
  EXPECT_EQ(BackPixel(0, 2), 0u) << "row 2 starts 7 pixels in";
  EXPECT_EQ(BackPixel(6, 2), 0u);
  EXPECT_EQ(BackPixel(7, 2), Snap(0, 2));
}

TEST_F(TransitionTest, RowsAndBandsShowTheOldPictureBetweenTheNewRows) {
  for (int s : {7, 3, 1}) {
    SCOPED_TRACE(s);
    oxDraw::ClearScreen();
    Start(1, 7, s);
    ExpectFrame([&](int x, int y) -> Source { return y % s != 0 ? Source({x, y}) : std::nullopt; });
    oxDraw::ClearScreen();
    Start(2, 7, s);
    ExpectFrame([&](int x, int y) -> Source { return y % 7 <= s ? Source({x, y}) : std::nullopt; });
  }
}

// Type 3 with a fixed seed: one random number per drawn row, in row order,
// moving that row to x = r mod (2 (N - s) + 2) - N + s - 1.
TEST_F(TransitionTest, LineJitterMovesEachDrawnRowByItsOwnRandomNumber) {
  const int n = 30;
  for (int s : {30, 22, 5, 1}) {
    SCOPED_TRACE(s);
    oxDraw::ClearScreen();
    Start(3, n, s);
    SeedRandom(4242);
    std::vector<int> shift(h_, 0);
    int drawnRows = 0;
    for (int y = 0; y < h_; ++y) {
      if (y % s == 0) continue;
      shift[y] = NextRandom() % (2 * (n - s) + 2) - n + s - 1;
      EXPECT_GE(shift[y], -(n - s) - 1);
      EXPECT_LE(shift[y], n - s);
      ++drawnRows;
    }
    const std::uint32_t after = RandomNext;
    SeedRandom(4242);
    ExpectFrame([&](int x, int y) -> Source { return y % s != 0 ? Source({x - shift[y], y}) : std::nullopt; });
    EXPECT_EQ(RandomNext, after) << "one random number per drawn row, " << drawnRows << " rows";
  }
}

TEST_F(TransitionTest, BandJitterMovesEachBandByItsOwnRandomNumber) {
  const int n = 40, s = 12;
  Start(4, n, s);
  SeedRandom(99);
  std::vector<int> shift;
  for (int y = 0; y < h_; y += n) shift.push_back(NextRandom() % (2 * (n - s) + 2) - n + s - 1);
  SeedRandom(99);
  ExpectFrame([&](int x, int y) -> Source {
    if (y % n > s) return std::nullopt;
    return Source({x - shift[y / n], y});
  });
}

// Type 0 draws tiles of the tile strip, keyed, from object 0 (nothing sets
// another object).
TEST_F(TransitionTest, TilesComeFromTheTileStripObject) {
  for (int y = 0; y < 48; ++y)
    for (int x = 0; x < 128; ++x) SetObjectPixel(0, x, y, (x == 70 && y == 5) ? 0 : Snap(x, y));
  Start(0, 10, 2);
  ExpectFrame([&](int x, int y) -> Source {
    if (x >= 640 || y >= 480) return std::nullopt;
    const int sx = 64 + x % 64, sy = y % 48;
    if (sx == 70 && sy == 5) return std::nullopt;
    return Source({sx, sy});
  });
}

// The game's transition: 26 steps after the title, drawn in 26 presents, the
// last of which draws no old rows.
TEST_F(TransitionTest, ATransitionOfNStepsEndsAfterNPresents) {
  Start(3, 26, 26);
  for (int frame = 1; frame <= 26; ++frame) {
    ASSERT_EQ(TransitionRecord.TransitionStep, 27 - frame);
    oxDraw::ClearScreen();
    const std::uint32_t before = RandomNext;
    oxDraw::Present();
    if (frame == 26) {
      EXPECT_EQ(InkIn(0, 0, w_, h_), 0);
      EXPECT_EQ(RandomNext, before);
    }
  }
  EXPECT_EQ(TransitionRecord.TransitionStep, 0);
  EXPECT_EQ(TransitionRecord.TransitionDirection, 0);
  oxDraw::ClearScreen();
  oxDraw::Present();
  EXPECT_EQ(InkIn(0, 0, w_, h_), 0);
}

// Every piece is clipped to ClipRect: in the game, the play field.
TEST_F(TransitionTest, TheTransitionStaysInsideTheClipRectangle) {
  oxDraw::SetClipRect(layout::X0, 0, layout::X0 + layout::FieldWidth, h_);
  Start(3, 30, 30);
  SeedRandom(7);
  oxDraw::Present();
  EXPECT_EQ(InkIn(0, 0, layout::X0, h_), 0);
  EXPECT_EQ(InkIn(layout::X0 + layout::FieldWidth, 0, w_, h_), 0);
  EXPECT_GT(InkIn(layout::X0, 0, layout::X0 + layout::FieldWidth, h_), 0);
}

// Step counts of 0 would divide by zero; such a record draws nothing.
TEST_F(TransitionTest, ZeroStepsDrawNothing) {
  for (int type = 0; type <= 13; ++type) {
    SCOPED_TRACE(type);
    oxDraw::ClearScreen();
    TransitionRecord = {type, 1, -1, 0};
    oxDraw::Present();
    EXPECT_EQ(InkIn(0, 0, w_, h_), 0);
    EXPECT_EQ(TransitionRecord.TransitionStep, 0);
  }
}

}  // namespace
