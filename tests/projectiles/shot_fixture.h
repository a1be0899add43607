#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>

#include "engine/ox_draw.h"
#include "engine/ox_system.h"
#include "layouts/layout.h"
#include "projectiles/core/pool_reset.h"
#include "projectiles/shared/ship_state.h"
#include "tests/draw/draw_fixture.h"
#include "tests/support/program_fixture.h"

// The booted program with every pool reset, a steady frame and the ship alive
// in the middle of its clamp; pictures made for the test show where a drawer
// blitted which cell.
class ShotTest : public ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    ASSERT_TRUE(Boot());
    ResetObjectPools();
    FrameDelta = 1.0f / 60.0f;
    PlayerX = static_cast<float>(layout::X0 + 150);
    PlayerY = static_cast<float>(layout::H - 200);
    PlayerAlive = 1;
    oxDraw::ClearScreen();
  }

  // Cell c of a test strip is filled with this colour, so the colour tells the cell.
  static std::uint32_t CellColour(int c) { return static_cast<std::uint32_t>((c + 1) * 8) << 16 | 0x8040; }
  static int CellOfColour(std::uint32_t rgb) { return static_cast<int>(rgb >> 16) / 8 - 1; }

  // A picture of `cells` cells of w x h side by side.
  static int MakeStrip(int w, int h, int cells) {
    const int object = DrawTest::MakeObject(w * cells, h);
    for (int c = 0; c < cells; ++c)
      for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) DrawTest::SetObjectPixel(object, c * w + x, y, CellColour(c));
    return object;
  }

  // Where the back buffer has ink, and the colour of its top-left pixel.
  struct Ink {
    int left = 0;
    int top = 0;
    int right = 0;  // one past
    int bottom = 0;
    int pixels = 0;
    std::uint32_t colour = 0;
  };
  static Ink InkOnScreen() {
    Ink ink;
    for (int y = 0; y < layout::H; ++y) {
      for (int x = 0; x < layout::W; ++x) {
        if (DrawTest::BackPixel(x, y) == 0) continue;
        if (ink.pixels == 0) {
          ink = {x, y, x + 1, y + 1, 0, DrawTest::BackPixel(x, y)};
        }
        ink.left = std::min(ink.left, x);
        ink.right = std::max(ink.right, x + 1);
        ink.bottom = std::max(ink.bottom, y + 1);
        ++ink.pixels;
      }
    }
    return ink;
  }
};
