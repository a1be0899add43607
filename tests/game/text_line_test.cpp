#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "engine/ox_draw.h"
#include "game/ending/text_line.h"
#include "layouts/layout.h"
#include "platform/headless/headless.h"
#include "tests/support/program_fixture.h"

namespace {

std::uint32_t BackRgb(int x, int y) {
  const std::uint32_t pixel = BackSurface->pixels32 != nullptr ? BackSurface->pixels32[y * BackSurface->pitch + x]
                                                               : BackSurface->pixels16[y * BackSurface->pitch + x];
  return oxDraw::RgbFromPixel(pixel);
}

class TextLineTest : public ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    ASSERT_TRUE(Boot());
  }
};

// One line: a 12-pixel Gothic font of normal weight, white on opaque navy,
// made for the line and given up after it.
TEST_F(TextLineTest, ALineIsTwelvePixelGothicWhiteOnNavy) {
  headless::ClearLog();
  DrawTextLine(200, 180, "QUOLT VIRN");
  const std::vector<headless::LogEntry> renders = headless::LogOf(headless::LogKind::TextRender);
  ASSERT_EQ(renders.size(), 1u);
  EXPECT_EQ(renders[0].text, "QUOLT VIRN");
  EXPECT_EQ(renders[0].b, 12);
  ASSERT_NE(FontBlock, nullptr);
  EXPECT_STREQ(FontBlock->faceName, GothicFaceName);
  EXPECT_EQ(FontBlock->height, 12);
  EXPECT_EQ(FontBlock->weight, 400);
  EXPECT_EQ(FontBlock->escapement, 0);
  EXPECT_EQ(FontBlock->italic, 0);
  EXPECT_EQ(FontBlock->underline, 0);
  EXPECT_EQ(TextColor, 0xFFFFFF);
  EXPECT_EQ(TextBkColor, 0x800000);
  EXPECT_EQ(TextTransparent, 0);
  EXPECT_EQ(TextFont, 0);
  EXPECT_EQ(TextDC, 0);
}

// The box font's cells: the line's box is navy from its top-left corner,
// with white outlines one pixel in.
TEST_F(TextLineTest, TheLineIsDrawnAtItsTopLeftCorner) {
  const int x = layout::X0 + 60;
  const int y = 200;
  oxDraw::ClearScreen();
  DrawTextLine(x, y, "AB");
  const int width = headless::LogOf(headless::LogKind::TextRender).back().a;
  ASSERT_EQ(width, 12);  // two cells of 6
  EXPECT_EQ(BackRgb(x, y), 0x000080u);
  EXPECT_EQ(BackRgb(x + 1, y + 1), 0xFFFFFFu);
  EXPECT_EQ(BackRgb(x + width - 1, y + 11), 0x000080u);
  EXPECT_EQ(BackRgb(x - 1, y), 0u);
  EXPECT_EQ(BackRgb(x + width, y), 0u);
  EXPECT_EQ(BackRgb(x, y + 12), 0u);
  EXPECT_EQ(BackRgb(x, y - 1), 0u);
}

}  // namespace
