#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "engine/ox_draw.h"
#include "engine/ox_system.h"
#include "platform/faults.h"
#include "platform/headless/headless.h"
#include "tests/draw/draw_fixture.h"

// The headless backend's box font draws every character as a hollow
// rectangle in a cell half as wide as it is high (bold: two pixels thick;
// underline: the cell's last row), so its ink can be found by position.
namespace {

constexpr int White = 0xFFFFFF;
constexpr int Navy = 0x800000;  // COLORREF: blue 0x80

class TextTest : public DrawTest, public ::testing::WithParamInterface<int> {
 protected:
  void SetUp() override {
    config_.desktopDepth = GetParam();
    DrawTest::SetUp();
    oxDraw::ClearScreen();
  }

  // Navy as the screen's format keeps it (blue 0x80 is 0x84 at 16 bits).
  static std::uint32_t NavyRgb() { return oxDraw::RgbFromPixel(oxDraw::PixelFromRgb(0x000080)); }

  static void Line(int x, int y, const char* text, int transparent, int bold = 0, int underline = 0) {
    oxDraw::BeginText(1, 12, 0, bold, 0, underline);
    oxDraw::SetTextColors(White, Navy, transparent);
    oxDraw::PutText(x, y, text);
    oxDraw::EndText();
  }
};

// The credits' line: Gothic, 12 pixels, white on an opaque navy cell.
TEST_P(TextTest, AnOpaqueLineFillsItsCellsAndInksTheCharacters) {
  Line(10, 20, "AB", 0);
  EXPECT_EQ(BackPixel(10, 20), NavyRgb());       // the cell's corner, no ink
  EXPECT_EQ(BackPixel(11, 21), 0xFFFFFFu);     // the first box's corner
  EXPECT_EQ(BackPixel(12, 22), NavyRgb());       // inside the hollow box
  EXPECT_EQ(BackPixel(17, 21), 0xFFFFFFu);     // the second box
  EXPECT_EQ(BackPixel(21, 31), NavyRgb());       // the last pixel of the two cells
  EXPECT_EQ(BackPixel(22, 20), 0u);            // past the line
  EXPECT_EQ(BackPixel(10, 32), 0u);            // below the cell
  EXPECT_EQ(BackPixel(9, 20), 0u);
  const auto renders = headless::LogOf(headless::LogKind::TextRender);
  ASSERT_EQ(renders.size(), 1u);
  EXPECT_EQ(renders[0].text, "AB");
  EXPECT_EQ(renders[0].a, 12);
  EXPECT_EQ(renders[0].b, 12);
  EXPECT_EQ(TextColor, White);
  EXPECT_EQ(TextBkColor, Navy);
  EXPECT_EQ(FontHeight, 12);
}

TEST_P(TextTest, ATransparentLineLeavesTheBackgroundAlone) {
  Line(10, 20, "AB", 1);
  EXPECT_EQ(BackPixel(10, 20), 0u);
  EXPECT_EQ(BackPixel(11, 21), 0xFFFFFFu);
  EXPECT_EQ(BackPixel(12, 22), 0u);
  EXPECT_EQ(InkIn(0, 0, layout::W, layout::H), 2 * 24);  // two 4 x 10 outlines
}

TEST_P(TextTest, TextIsClippedToTheBackBufferNotToTheClipRectangle) {
  oxDraw::SetClipRect(100, 100, 101, 101);
  Line(layout::W - 3, -5, "A", 0);
  Line(-4, layout::H - 2, "A", 0);
  EXPECT_EQ(BackPixel(layout::W - 2, 0), 0xFFFFFFu);  // the box's left edge, row 5 of the cell
  EXPECT_EQ(BackPixel(layout::W - 1, 0), NavyRgb());
  EXPECT_EQ(BackPixel(0, layout::H - 1), 0xFFFFFFu);  // x 4 of the cell is the box's right edge
  EXPECT_EQ(BackPixel(1, layout::H - 1), NavyRgb());
}

TEST_P(TextTest, BoldAndUnderlineReachTheFont) {
  Line(10, 20, "A", 1, 1, 1);
  EXPECT_EQ(FontBlock->weight, 700);
  EXPECT_EQ(FontBlock->underline, 1);
  EXPECT_EQ(BackPixel(12, 22), 0xFFFFFFu);  // the second ring of a bold box
  EXPECT_EQ(BackPixel(13, 31), 0xFFFFFFu);  // the underline on the cell's last row
}

INSTANTIATE_TEST_SUITE_P(Depth, TextTest, ::testing::Values(32, 16),
                         [](const auto& info) { return "Depth" + std::to_string(info.param); });

TEST_F(DrawTest, FacesByNumberAndTheOtherNumbersKeepThePreviousFace) {
  EXPECT_STREQ(FontBlock->faceName, "");
  const struct {
    int face;
    const char* name;
  } steps[] = {{1, "標準ゴシック"}, {5, "標準ゴシック"}, {0, "標準明朝"}, {-1, "標準明朝"}, {1, "標準ゴシック"}};
  for (const auto& step : steps) {
    oxDraw::BeginText(step.face, 16, 0, 0, 0, 0);
    EXPECT_STREQ(FontBlock->faceName, step.name) << step.face;
    EXPECT_EQ(FontBlock->charSet, 128);
    oxDraw::EndText();
  }
}

TEST_F(DrawTest, BoldOneIs700ZeroIs400AndAnythingElseTheFontsOwn) {
  const int weights[][2] = {{1, 700}, {0, 400}, {2, 0}, {-1, 0}};
  for (const auto& w : weights) {
    oxDraw::BeginText(1, 12, 30, w[0], 1, 0);
    EXPECT_EQ(FontBlock->weight, w[1]) << w[0];
    EXPECT_EQ(FontBlock->escapement, 300);
    EXPECT_EQ(FontBlock->italic, 1);
    oxDraw::EndText();
  }
}

// Outside BeginText .. EndText, without the font block, or when the font
// cannot be opened, nothing is drawn.
TEST_F(DrawTest, TextOutsideItsSequenceOrWithoutAFontDrawsNothing) {
  oxDraw::ClearScreen();
  oxDraw::PutText(10, 10, "A");
  oxDraw::BeginText(1, 12, 0, 0, 0, 0);
  oxDraw::EndText();
  oxDraw::PutText(10, 10, "A");

  headless::FailAt(plat::Fault::FontOpen);
  oxDraw::BeginText(1, 12, 0, 0, 0, 0);
  oxDraw::SetTextColors(White, Navy, 0);
  oxDraw::PutText(10, 10, "A");
  oxDraw::PutText(10, 10, nullptr);
  oxDraw::EndText();

  oxDraw::FreeFontBlock();
  oxDraw::BeginText(1, 12, 0, 0, 0, 0);
  oxDraw::PutText(10, 10, "A");
  oxDraw::EndText();
  EXPECT_EQ(InkIn(0, 0, layout::W, layout::H), 0);
  EXPECT_EQ(FontBlock, nullptr);
}

// A context opened without colours draws black on opaque white.
TEST_F(DrawTest, WithoutColoursTextIsBlackOnWhite) {
  oxDraw::ClearScreen();
  oxDraw::BeginText(1, 12, 0, 0, 0, 0);
  oxDraw::PutText(0, 0, "A");
  oxDraw::EndText();
  EXPECT_EQ(BackPixel(0, 0), 0xFFFFFFu);
  EXPECT_EQ(BackPixel(1, 1), 0u);
}

TEST(FormatNumber, PrintsIntoThirtyTwoBytesAndRefusesLongerTexts) {
  char buffer[oxSystem::FormatBufferSize];
  EXPECT_EQ(oxSystem::FormatNumber(buffer, "%09d", 12345), 9);
  EXPECT_STREQ(buffer, "000012345");
  EXPECT_EQ(oxSystem::FormatNumber(buffer, "%03d", 7), 3);
  EXPECT_STREQ(buffer, "007");
  EXPECT_EQ(oxSystem::FormatNumber(buffer, "%09d", 999999999), 9);
  EXPECT_STREQ(buffer, "999999999");
  EXPECT_EQ(oxSystem::FormatNumber(buffer, "%031d", 1), 31);
  EXPECT_EQ(std::strlen(buffer), 31u);
  EXPECT_EQ(oxSystem::FormatNumber(buffer, "%032d", 1), -1);
  EXPECT_STREQ(buffer, "");
}

}  // namespace
