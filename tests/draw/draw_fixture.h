#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/app_frame.h"
#include "engine/error_messages.h"
#include "engine/ox_draw.h"
#include "engine/ox_system.h"
#include "layouts/layout.h"
#include "platform/headless/headless.h"
#include "tests/draw/bmp_bytes.h"
#include "tests/support/error_boxes.h"
#include "tools/harness/program_harness.h"

// The drawing engine alone on the headless backend: the static start-up, the
// globals and oxDraw::Screen at the layout's size, without the game's loads.
class DrawTest : public ::testing::Test {
 public:
  void SetUp() override { ASSERT_EQ(StartScreen(), 1); }
  void TearDown() override { oxDraw::Release(); }

  // Resets the backend with config_ (change it first) and opens the screen.
  int StartScreen() {
    harness::ResetPlatform(config_);
    oxSystem::InitGlobals();
    SetWindowModeFromLayout();
    return oxDraw::Screen(layout::W, layout::H, 1);
  }

  // A blank object of w x h filled with one colour (0x00RRGGBB).
  static int MakeObject(int w, int h, std::uint32_t rgb = 0) {
    const int object = oxDraw::CreateObject(w, h, 1);
    if (object != 0) Fill(object, rgb);
    return object;
  }

  static void Fill(int object, std::uint32_t rgb) {
    const Surface* s = DrawObjectTable[object].surface;
    for (int y = 0; y < s->height; ++y)
      for (int x = 0; x < s->width; ++x) SetObjectPixel(object, x, y, rgb);
  }

  static void SetObjectPixel(int object, int x, int y, std::uint32_t rgb) {
    Surface* s = DrawObjectTable[object].surface;
    const std::uint32_t value = oxDraw::PixelFromRgb(rgb);
    if (s->pixels32 != nullptr) {
      s->pixels32[y * s->pitch + x] = value;
    } else {
      s->pixels16[y * s->pitch + x] = static_cast<std::uint16_t>(value);
    }
  }

  // Pixels as 0x00RRGGBB, read back through the screen's format.
  static std::uint32_t PixelOf(const Surface* s, int x, int y) {
    const std::uint32_t raw = s->pixels32 != nullptr ? s->pixels32[y * s->pitch + x] : s->pixels16[y * s->pitch + x];
    return oxDraw::RgbFromPixel(raw);
  }
  static std::uint32_t BackPixel(int x, int y) { return PixelOf(BackSurface, x, y); }
  static std::uint32_t ObjectPixel(int object, int x, int y) {
    return PixelOf(DrawObjectTable[object].surface, x, y);
  }
  static std::uint32_t RawBackPixel(int x, int y) {
    const Surface* s = BackSurface;
    return s->pixels32 != nullptr ? s->pixels32[y * s->pitch + x] : s->pixels16[y * s->pitch + x];
  }

  // The last frame the display showed, as 0x00RRGGBB.
  static std::uint32_t ShownPixel(int x, int y) {
    const headless::Frame f = headless::LastFrame();
    const std::uint8_t* p = f.pixels + static_cast<std::size_t>(y) * f.pitchBytes;
    if (f.format == plat::PixelFormat::Rgb565) {
      return oxDraw::RgbFromPixel(static_cast<std::uint32_t>(p[2 * x] | (p[2 * x + 1] << 8)));
    }
    return (static_cast<std::uint32_t>(p[4 * x + 2]) << 16) | (static_cast<std::uint32_t>(p[4 * x + 1]) << 8) |
           p[4 * x];
  }

  // How many back-buffer pixels in the rectangle are not black.
  static int InkIn(int left, int top, int right, int bottom) {
    int ink = 0;
    for (int y = top; y < bottom; ++y)
      for (int x = left; x < right; ++x) ink += BackPixel(x, y) != 0;
    return ink;
  }

  // A 24-bit bitmap file of w x h whose pixel (x, y) is colour(x, y).
  template <typename ColorOf>
  static bmpbytes::Bytes Bitmap24(int w, int h, ColorOf colour) {
    bmpbytes::Info info;
    info.width = w, info.height = -h;
    bmpbytes::Bytes pixels;
    for (int y = 0; y < h; ++y) {
      for (int x = 0; x < w; ++x) {
        const std::uint32_t c = colour(x, y);
        pixels.push_back(static_cast<std::uint8_t>(c));
        pixels.push_back(static_cast<std::uint8_t>(c >> 8));
        pixels.push_back(static_cast<std::uint8_t>(c >> 16));
      }
      while (pixels.size() % 4 != 0) pixels.push_back(0);
    }
    return bmpbytes::File(bmpbytes::InfoHeader(info), pixels);
  }

  static bmpbytes::Bytes SolidBitmap(int w, int h, std::uint32_t rgb) {
    return Bitmap24(w, h, [rgb](int, int) { return rgb; });
  }

  headless::Config config_;
};
// The helpers are static and public, for tests that boot the whole program.
