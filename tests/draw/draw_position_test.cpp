/*
 * Checks the conversion of float positions to whole pixels and the left edge of a strip cell,
 * including their saturation at 2^30 in each direction.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/draw_position.h"

namespace {

TEST(DrawPosition, PositionsTruncateTowardZero) {
  // Truncation, not flooring: -0.6 gives 0 and -1.6 gives -1.
  EXPECT_EQ(TruncateToPixel(-0.6f), 0);
  EXPECT_EQ(TruncateToPixel(-1.6f), -1);
  EXPECT_EQ(TruncateToPixel(2.9f), 2);
  EXPECT_EQ(TruncateToPixel(-500.0f), -500);
  EXPECT_EQ(TruncateToPixel(2550.0f), 2550);
}

// Junk positions land far off every screen, with room for a sprite's offsets.
TEST(DrawPosition, PositionsOutsideTheIntRangeSaturate) {
  const int far = 1 << 30;
  EXPECT_EQ(TruncateToPixel(1e20f), far);
  EXPECT_EQ(TruncateToPixel(-1e20f), -far);
  EXPECT_EQ(TruncateToPixel(std::numeric_limits<float>::infinity()), far);
  // NaN saturates to the negative end.
  EXPECT_EQ(TruncateToPixel(std::nanf("")), -far);
}

TEST(DrawPosition, StripCellsStayInRangeWhateverTheFrame) {
  EXPECT_EQ(StripCellLeft(0, 80), 0);
  // 9 x 80 = 720; a frame whose product would overflow int saturates at 2^30 in each direction, as
  // positions do.
  EXPECT_EQ(StripCellLeft(9, 80), 720);
  EXPECT_EQ(StripCellLeft(0x41414141, 80), 1 << 30);
  EXPECT_EQ(StripCellLeft(-0x41414141, 80), -(1 << 30));
}

}  // namespace
