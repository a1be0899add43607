/*
 * Tests LoadWindowIcon, which reads the ICON/MAIN bitmap resource from the headless platform and
 * returns it as a top-down ARGB image. The first test expects the bottom-up rows to be flipped,
 * black to become fully transparent and every other colour to be opaque. The second expects no
 * icon when the resource is missing or cut short.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/window_icon.h"
#include "platform/headless/headless.h"

namespace {

// A 2 x 2, 24-bit, bottom-up bitmap file: black, red / green, blue.
std::vector<std::uint8_t> TinyBitmap() {
  return {'B', 'M', 70, 0, 0, 0, 0, 0, 0, 0, 54, 0, 0, 0,
          40, 0, 0, 0, 2, 0, 0, 0, 2, 0, 0, 0, 1, 0, 24, 0,
          0, 0, 0, 0, 16, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
          0, 0, 0, 0, 0, 0, 0, 0,
          0, 255, 0, 255, 0, 0, 0, 0,   // bottom row: green, blue
          0, 0, 0, 0, 0, 255, 0, 0};    // top row: black, red
}

TEST(WindowIcon, ComesFromTheBuiltInBitmapWithBlackTransparent) {
  headless::Reset();
  headless::AddResource("ICON", "MAIN", TinyBitmap());
  const plat::WindowIcon* icon = LoadWindowIcon();
  ASSERT_NE(icon, nullptr);
  ASSERT_EQ(icon->width, 2);
  ASSERT_EQ(icon->height, 2);
  // argb is top row first, so index 0 is the black pixel, with alpha 0.
  EXPECT_EQ(icon->argb[0], 0x00000000u);
  EXPECT_EQ(icon->argb[1], 0xFFFF0000u);
  EXPECT_EQ(icon->argb[2], 0xFF00FF00u);
  EXPECT_EQ(icon->argb[3], 0xFF0000FFu);
}

TEST(WindowIcon, NoneWhenMissingOrBroken) {
  headless::Reset();
  EXPECT_EQ(LoadWindowIcon(), nullptr);
  headless::AddResource("ICON", "MAIN", {'B', 'M', 1, 2, 3});
  EXPECT_EQ(LoadWindowIcon(), nullptr);
}

}  // namespace
