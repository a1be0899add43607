#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "engine/keyed_copy.h"
#include "engine/ox_draw.h"
#include "layouts/layout.h"
#include "platform/faults.h"
#include "platform/headless/headless.h"
#include "tests/draw/draw_fixture.h"

namespace {

constexpr std::uint32_t Background = 0x404040;
constexpr Rect Clip{20, 10, 120, 90};

// Every pixel tells its own coordinates; a few are black (transparent).
std::uint32_t Pattern(int x, int y) {
  if ((x * 16 + y) % 7 == 0) return 0;
  return 0x800000u | (static_cast<std::uint32_t>(x) << 10) | (static_cast<std::uint32_t>(y) << 3);
}

struct ClipCase {
  const char* name;
  int x, y, l, t, r, b;
  bool drawn;
  int dx, dy, w, h, sx, sy;  // what lands where when drawn
};

// The object is 160 x 8; ClipRect is (20, 10, 120, 90).
const ClipCase ClipCases[] = {
    {"Inside", 40, 20, 0, 0, 16, 8, true, 40, 20, 16, 8, 0, 0},
    {"PartOfTheSource", 40, 20, 4, 2, 10, 6, true, 40, 20, 6, 4, 4, 2},
    {"RightEdge", 110, 20, 0, 0, 16, 8, true, 110, 20, 10, 8, 0, 0},
    {"EndsExactlyAtTheRightEdge", 104, 20, 0, 0, 16, 8, true, 104, 20, 16, 8, 0, 0},
    {"BottomEdge", 40, 85, 0, 0, 16, 8, true, 40, 85, 16, 5, 0, 0},
    {"LeftEdgeFromTheFirstVisibleColumn", 12, 20, 0, 0, 16, 8, true, 20, 20, 8, 8, 8, 0},
    {"TopEdge", 40, 5, 0, 0, 16, 8, true, 40, 10, 16, 3, 0, 5},
    {"BothSides", 0, 20, 0, 0, 160, 8, true, 20, 20, 100, 8, 20, 0},
    {"Corner", 112, 86, 0, 0, 16, 8, true, 112, 86, 8, 4, 0, 0},
    {"OutsideRight", 130, 20, 0, 0, 16, 8, false, 0, 0, 0, 0, 0, 0},
    {"OutsideLeft", -30, 20, 0, 0, 16, 8, false, 0, 0, 0, 0, 0, 0},
    {"OutsideBelow", 40, 95, 0, 0, 16, 8, false, 0, 0, 0, 0, 0, 0},
    {"Parked", -500, 2550, 0, 0, 16, 8, false, 0, 0, 0, 0, 0, 0},
    {"Empty", 40, 20, 5, 0, 5, 8, false, 0, 0, 0, 0, 0, 0},
    {"SourcePastTheObject", 40, 20, 150, 0, 166, 8, false, 0, 0, 0, 0, 0, 0},
    {"SourceBelowTheObject", 40, 20, 0, 4, 16, 12, false, 0, 0, 0, 0, 0, 0},
    {"SourceLeftOfTheObject", 40, 20, -2, 0, 6, 8, false, 0, 0, 0, 0, 0, 0},
    {"ClippingBringsTheSourceBackInside", 110, 20, 150, 0, 166, 8, true, 110, 20, 10, 8, 150, 0},
};

// Each depth with the keyed copy the processor offers and with the portable
// one.
struct BlitPath {
  int depth;
  bool wide;
};
void PrintTo(const BlitPath& path, std::ostream* os) { *os << path.depth << " bits" << (path.wide ? ", wide" : ""); }

class BlitTest : public DrawTest, public ::testing::WithParamInterface<BlitPath> {
 protected:
  void SetUp() override {
    if (oxDraw::UseWideKeyedCopy(GetParam().wide) != GetParam().wide) {
      oxDraw::UseWideKeyedCopy(true);
      GTEST_SKIP() << "this processor has no 64-byte masked stores";
    }
    config_.desktopDepth = GetParam().depth;
    ASSERT_EQ(StartScreen(), 1);
    object_ = MakeObject(160, 8);
    ASSERT_NE(object_, 0);
    for (int y = 0; y < 8; ++y)
      for (int x = 0; x < 160; ++x) SetObjectPixel(object_, x, y, Pattern(x, y));
    oxDraw::SetClipRect(Clip.left, Clip.top, Clip.right, Clip.bottom);
  }
  void TearDown() override {
    oxDraw::UseWideKeyedCopy(true);
    DrawTest::TearDown();
  }

  static void FillBack(std::uint32_t rgb) {
    for (int y = 0; y < BackSurface->height; ++y)
      for (int x = 0; x < BackSurface->width; ++x) {
        const std::uint32_t v = oxDraw::PixelFromRgb(rgb);
        if (BackSurface->pixels32 != nullptr) {
          BackSurface->pixels32[y * BackSurface->pitch + x] = v;
        } else {
          BackSurface->pixels16[y * BackSurface->pitch + x] = static_cast<std::uint16_t>(v);
        }
      }
  }

  // Compares the top-left 200 x 120 of the back buffer with what the case
  // should have drawn over the background.
  static void ExpectDrawn(const ClipCase& c, bool keyed) {
    for (int y = 0; y < 120; ++y) {
      for (int x = 0; x < 200; ++x) {
        std::uint32_t want = Background;
        if (c.drawn && x >= c.dx && x < c.dx + c.w && y >= c.dy && y < c.dy + c.h) {
          const std::uint32_t p = Pattern(c.sx + x - c.dx, c.sy + y - c.dy);
          if (p != 0 || !keyed) want = p;
        }
        ASSERT_EQ(RawBackPixel(x, y), oxDraw::PixelFromRgb(want)) << "at " << x << "," << y;
      }
    }
  }

  int object_ = 0;
};

TEST_P(BlitTest, ClipsInTheFourStepsAndDrawsNothingWhenTheSourceLeavesItsObject) {
  for (const ClipCase& c : ClipCases) {
    SCOPED_TRACE(c.name);
    FillBack(Background);
    oxDraw::Blt(c.x, c.y, object_, c.l, c.t, c.r, c.b);
    ExpectDrawn(c, true);
    FillBack(Background);
    oxDraw::BltOpaque(c.x, c.y, object_, c.l, c.t, c.r, c.b);
    ExpectDrawn(c, false);
  }
}

// A blit that the clipping drops whole stops before it looks at a surface: it
// does not even restore lost ones, which every blit that gets as far as the
// copy does, drawing or not. ClippedAway names exactly the blits that stop,
// so a drawer that leaves them out changes nothing. Every edge of the clip,
// one pixel either side, for rectangles of less than nothing, empty, one
// pixel, wider, and wider than the clip (past the object: the copy draws
// nothing, but it restores), and a clip turned inside out.
TEST_P(BlitTest, ClippedAwayNamesExactlyTheBlitsThatStopBeforeTheSurfaces) {
  const int sides[] = {-1, 0, 1, 16, 100};
  for (const Rect& clip : {Clip, Rect{60, 50, 40, 30}}) {
    oxDraw::SetClipRect(clip.left, clip.top, clip.right, clip.bottom);
    int away = 0, copied = 0;
    for (int w : sides) {
      for (int h : sides) {
        for (int x : {clip.left - w - 1, clip.left - w, clip.left - w + 1, clip.left, clip.right - 1, clip.right,
                      clip.right + 1}) {
          for (int y : {clip.top - h - 1, clip.top - h, clip.top - h + 1, clip.top, clip.bottom - 1, clip.bottom,
                        clip.bottom + 1}) {
            for (bool keyed : {true, false}) {
              SCOPED_TRACE(::testing::Message() << "at (" << x << ", " << y << "), " << w << " x " << h);
              oxDraw::OnSurfacesLost();
              if (keyed) {
                oxDraw::Blt(x, y, object_, 2, 1, 2 + w, 1 + h);
              } else {
                oxDraw::BltOpaque(x, y, object_, 2, 1, 2 + w, 1 + h);
              }
              const bool restored = BackSurface->lost == 0;
              ASSERT_EQ(oxDraw::ClippedAway(x, y, 2, 1, 2 + w, 1 + h), !restored);
              ++(restored ? copied : away);
            }
          }
        }
      }
    }
    EXPECT_GT(away, 0);
    EXPECT_EQ(copied > 0, clip.left == Clip.left);
  }
  oxDraw::RestoreSurfaces();
}

// A clip rectangle reaching past the back buffer does not make a blit draw
// outside it: the copy is dropped whole.
TEST_P(BlitTest, ADestinationOutsideTheBackBufferDrawsNothing) {
  FillBack(Background);
  oxDraw::SetClipRect(-50, -50, layout::W + 50, layout::H + 50);
  oxDraw::BltOpaque(layout::W - 8, 0, object_, 0, 0, 16, 8);
  oxDraw::BltOpaque(-4, 0, object_, 0, 0, 16, 8);
  oxDraw::BltOpaque(0, layout::H - 2, object_, 0, 0, 16, 8);
  for (int y = 0; y < layout::H; ++y)
    for (int x = 0; x < layout::W; ++x) ASSERT_EQ(BackPixel(x, y), BackPixel(0, 0));
}

TEST_P(BlitTest, NumbersOutsideTheTableAndEmptySlotsDrawNothing) {
  FillBack(Background);
  oxDraw::SetClipRect(0, 0, layout::W, layout::H);
  for (int object : {-1, 500, 100000, 300}) {
    oxDraw::Blt(0, 0, object, 0, 0, 16, 8);
    oxDraw::BltOpaque(0, 0, object, 0, 0, 16, 8);
    EXPECT_EQ(oxDraw::BltAdd(0, 0, object, 0, 0, 16, 8), 0);
    oxDraw::CaptureToObject(object, 0, 0, 16, 8);
  }
  EXPECT_EQ(BackPixel(0, 0), oxDraw::RgbFromPixel(oxDraw::PixelFromRgb(Background)));
}

TEST_P(BlitTest, ClearScreenFillsTheWholeBackBufferWithBlack) {
  FillBack(Background);
  EXPECT_EQ(oxDraw::ClearScreen(), 0);
  EXPECT_EQ(InkIn(0, 0, layout::W, layout::H), 0);
}

TEST_P(BlitTest, CaptureCopiesABackBufferRectangleToTheObjectsCorner) {
  FillBack(Background);
  oxDraw::SetClipRect(0, 0, layout::W, layout::H);
  oxDraw::BltOpaque(10, 5, object_, 0, 0, 160, 8);
  oxDraw::CaptureToObject(1, 0, 0, layout::W, layout::H);
  for (int y = 0; y < layout::H; y += 3)
    for (int x = 0; x < layout::W; x += 3) ASSERT_EQ(ObjectPixel(1, x, y), BackPixel(x, y));

  Fill(2, 0x00FF00);
  oxDraw::CaptureToObject(2, 10, 5, 30, 13);
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 20; ++x) ASSERT_EQ(ObjectPixel(2, x, y), BackPixel(10 + x, 5 + y));
  EXPECT_EQ(ObjectPixel(2, 20, 0), oxDraw::RgbFromPixel(oxDraw::PixelFromRgb(0x00FF00)));

  // No clipping and no partial copies: outside the back buffer, or too big for
  // the object, nothing is copied.
  Fill(2, 0x00FF00);
  oxDraw::CaptureToObject(2, -1, 0, 10, 10);
  oxDraw::CaptureToObject(2, layout::W - 5, 0, layout::W + 5, 10);
  oxDraw::CaptureToObject(object_, 0, 0, 161, 8);
  EXPECT_EQ(ObjectPixel(2, 0, 0), oxDraw::RgbFromPixel(oxDraw::PixelFromRgb(0x00FF00)));
  EXPECT_EQ(ObjectPixel(object_, 1, 0), oxDraw::RgbFromPixel(oxDraw::PixelFromRgb(Pattern(1, 0))));
}

INSTANTIATE_TEST_SUITE_P(Path, BlitTest,
                         ::testing::Values(BlitPath{32, true}, BlitPath{16, true}, BlitPath{32, false},
                                           BlitPath{16, false}),
                         [](const auto& info) {
                           return "Depth" + std::to_string(info.param.depth) + (info.param.wide ? "Wide" : "");
                         });

// Both keyed copies leave the same pixels, for every width from 1 to past two
// of the widest segments and every alignment, over a sprite whose
// transparent pixels come singly and in runs of every length.
TEST_F(DrawTest, TheWideKeyedCopyDrawsWhatThePortableOneDraws) {
  for (int depth : {32, 16}) {
    SCOPED_TRACE(depth);
    config_.desktopDepth = depth;
    ASSERT_EQ(StartScreen(), 1);
    if (!oxDraw::UseWideKeyedCopy(true)) GTEST_SKIP() << "this processor has no 64-byte masked stores";
    const int object = MakeObject(80, 4);
    const int below = MakeObject(100, 6, 0x445566);
    ASSERT_NE(object, 0);
    ASSERT_NE(below, 0);
    std::uint32_t seed = 12345;
    for (int y = 0; y < 4; ++y) {
      for (int x = 0; x < 80; ++x) {
        seed = seed * 1103515245u + 12345u;
        const bool transparent = ((seed >> 16) % 5 == 0) || (x / 7 + y) % 4 == 0;
        SetObjectPixel(object, x, y, transparent ? 0 : 0x102030u + ((seed >> 8) & 0x3F3F3Fu));
      }
    }
    oxDraw::SetClipRect(0, 0, layout::W, layout::H);
    const int pitch = BackSurface->pitch;
    auto backRow = [&](int y) {
      std::vector<std::uint32_t> row(static_cast<std::size_t>(pitch));
      for (int x = 0; x < pitch && x < layout::W; ++x) row[static_cast<std::size_t>(x)] = RawBackPixel(x, y);
      return row;
    };
    for (int w = 1; w <= 70; ++w) {
      for (int at = 0; at < 3; ++at) {
        SCOPED_TRACE(::testing::Message() << "width " << w << " from column " << at * 5);
        std::vector<std::vector<std::uint32_t>> drawn[2];
        for (const bool wide : {false, true}) {
          oxDraw::UseWideKeyedCopy(wide);
          oxDraw::ClearScreen();
          oxDraw::BltOpaque(0, 0, below, 0, 0, 100, 6);
          oxDraw::Blt(3 + at, 1, object, at * 5, 0, at * 5 + w, 4);
          for (int y = 0; y < 6; ++y) drawn[wide].push_back(backRow(y));
        }
        ASSERT_EQ(drawn[0], drawn[1]);
      }
    }
    oxDraw::UseWideKeyedCopy(true);
    oxDraw::Release();
  }
}

constexpr std::uint16_t Level(int r, int g6, int b) { return static_cast<std::uint16_t>((r << 11) | (g6 << 5) | b); }
constexpr std::uint16_t Source = Level(20, 10, 25);
constexpr std::uint16_t Dest = Level(20, 41, 3);
// Red saturates at 31; green adds the halved levels 5 + 20 and is put back in
// the top five bits of its six; blue adds 25 + 3.
constexpr std::uint16_t Sum = Level(31, 50, 28);

class BltAddTest : public DrawTest {
 protected:
  void SetUp() override {
    config_.desktopDepth = 16;
    ASSERT_EQ(StartScreen(), 1);
    oxDraw::SetClipRect(Clip.left, Clip.top, Clip.right, Clip.bottom);
    object_ = oxDraw::CreateObject(4, 2, 1);
    ASSERT_NE(object_, 0);
    Surface* s = DrawObjectTable[object_].surface;
    for (int i = 0; i < 8; ++i) s->pixels16[i] = Source;
    s->pixels16[1] = 0;  // transparent
    for (int i = 0; i < BackSurface->pitch * BackSurface->height; ++i) BackSurface->pixels16[i] = Dest;
  }

  int object_ = 0;
};

TEST_F(BltAddTest, AddsEachLevelUpTo31AndLeavesZeroPixelsOut) {
  EXPECT_EQ(oxDraw::BltAdd(40, 20, object_, 0, 0, 4, 2), 1);
  EXPECT_EQ(RawBackPixel(40, 20), Sum);
  EXPECT_EQ(RawBackPixel(41, 20), Dest);
  EXPECT_EQ(RawBackPixel(43, 21), Sum);
  EXPECT_EQ(RawBackPixel(44, 20), Dest);
  EXPECT_EQ(RawBackPixel(40, 22), Dest);
}

TEST_F(BltAddTest, ClipsByWidthAndHeight) {
  EXPECT_EQ(oxDraw::BltAdd(118, 89, object_, 0, 0, 4, 2), 1);
  EXPECT_EQ(RawBackPixel(118, 89), Sum);
  EXPECT_EQ(RawBackPixel(120, 89), Dest);
  EXPECT_EQ(RawBackPixel(118, 90), Dest);
  EXPECT_EQ(oxDraw::BltAdd(18, 9, object_, 0, 0, 4, 2), 1);
  EXPECT_EQ(RawBackPixel(19, 9), Dest);
  EXPECT_EQ(RawBackPixel(20, 10), Sum);  // source (2, 1)
  EXPECT_EQ(RawBackPixel(21, 10), Sum);
  // Wholly outside: nothing to draw, and that is a success.
  EXPECT_EQ(oxDraw::BltAdd(200, 20, object_, 0, 0, 4, 2), 1);
  EXPECT_EQ(RawBackPixel(200, 20), Dest);
}

TEST_F(BltAddTest, ASourceOutsideItsObjectOrALockThatFailsDrawsNothing) {
  EXPECT_EQ(oxDraw::BltAdd(40, 20, object_, 2, 0, 6, 2), 0);
  EXPECT_EQ(oxDraw::BltAdd(40, 20, object_, 0, -1, 4, 2), 0);
  headless::FailAt(plat::Fault::SurfaceLock, 1);
  EXPECT_EQ(oxDraw::BltAdd(40, 20, object_, 0, 0, 4, 2), 0);
  headless::FailAt(plat::Fault::SurfaceLock, 2);
  EXPECT_EQ(oxDraw::BltAdd(40, 20, object_, 0, 0, 4, 2), 0);
  EXPECT_EQ(RawBackPixel(40, 20), Dest);
  EXPECT_EQ(RawBackPixel(42, 21), Dest);
}

// The tables exist only on a 16-bit display.
TEST_F(DrawTest, BltAddOnA32BitDisplayDrawsNothing) {
  const int object = MakeObject(4, 4, 0x808080);
  oxDraw::SetClipRect(0, 0, layout::W, layout::H);
  oxDraw::ClearScreen();
  EXPECT_EQ(oxDraw::BltAdd(0, 0, object, 0, 0, 4, 4), 0);
  EXPECT_EQ(InkIn(0, 0, 8, 8), 0);
}

}  // namespace
