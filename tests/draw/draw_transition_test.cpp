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

struct SlideCase {
  int type, n, s;
};

// Types 5 to 12 at a few steps; k = N - s + 1 frames into the transition.
TEST_F(TransitionTest, SlidesAndWipesMoveTheSnapshotByTheirStep) {
  const SlideCase cases[] = {{5, 10, 10}, {5, 10, 3}, {6, 10, 7},  {7, 8, 8},   {8, 8, 2},  {9, 10, 9},
                             {9, 7, 1},   {10, 10, 6}, {10, 7, 2}, {11, 10, 4}, {11, 3, 3}, {12, 10, 10},
                             {12, 10, 5}};
  for (const SlideCase& c : cases) {
    SCOPED_TRACE("type " + std::to_string(c.type) + " N " + std::to_string(c.n) + " s " + std::to_string(c.s));
    oxDraw::ClearScreen();
    Start(c.type, c.n, c.s);
    const int k = c.n - c.s + 1, w = w_, h = h_;
    std::function<Source(int, int)> model;
    switch (c.type) {
      case 5: model = [&](int x, int y) { return Source({x, y + k * (h / c.n)}); }; break;
      case 6: model = [&](int x, int y) { return Source({x, y - k * (h / c.n)}); }; break;
      case 7: model = [&](int x, int y) { return Source({x + k * (w / c.n), y}); }; break;
      case 8: model = [&](int x, int y) { return Source({x - k * (w / c.n), y}); }; break;
      case 9:
        model = [&](int x, int y) -> Source {
          const int top = (-(h / 2) / c.n) * k, bottom = ((h / 2) / c.n) * k + h / 2;
          if (y >= bottom) return Source({x, y - bottom + h / 2});
          if (y - top < h / 2) return Source({x, y - top});
          return std::nullopt;
        };
        break;
      case 10:
        model = [&](int x, int y) -> Source {
          const int left = (-(w / 2) / c.n) * k, right = ((w / 2) / c.n) * k + w / 2;
          if (x >= right) return Source({x - right + w / 2, y});
          if (x - left < w / 2) return Source({x - left, y});
          return std::nullopt;
        };
        break;
      case 11:
        model = [&](int x, int y) -> Source { return x < (w / c.n) * c.s ? Source({x, y}) : std::nullopt; };
        break;
      case 12:
        model = [&](int x, int y) -> Source { return x >= k * (w / c.n) ? Source({x, y}) : std::nullopt; };
        break;
    }
    ExpectFrame(model);
  }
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
