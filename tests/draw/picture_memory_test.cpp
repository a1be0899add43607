#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/surface_memory.h"
#include "engine/bmp_reader.h"
#include "tests/draw/draw_fixture.h"
#include "tools/alloc_counter/alloc_counter.h"

#if defined(__SANITIZE_ADDRESS__)
#define UNDER_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define UNDER_ADDRESS_SANITIZER 1
#endif
#endif

namespace {

class PictureMemoryTest : public DrawTest {};

// 1,200 bytes of RLE8 that declare 8192 x 2048 pixels (64 MB at 32 bits).
bmpbytes::Bytes HugeRleFile() { return bmpbytes::HugeRle8(8192, 2048, 1200); }

std::size_t BytesPerPixel() { return SurfaceFormat == plat::PixelFormat::Rgb565 ? 2 : 4; }

class PictureBudgetTest : public PictureMemoryTest, public ::testing::WithParamInterface<int> {};

// Pictures share one budget: those that fit load, each one past it gets the
// box and object 0, and its slot stays claimed, so the later loads keep their
// numbers. Room given back is room for the next picture.
TEST_P(PictureBudgetTest, HugeRlePicturesPastTheBudgetAreRefusedWithTheBoxAndLoadingGoesOn) {
  config_.desktopDepth = GetParam();
  ASSERT_EQ(StartScreen(), 1);
  headless::AddFile("IMAGE/HUGE.BMP", HugeRleFile());
  headless::AddFile("IMAGE/GREEN.BMP", SolidBitmap(8, 8, 0x00FF00));
  const std::size_t hugeBytes = std::size_t{8192} * 2048 * BytesPerPixel();
  const int fitting = static_cast<int>(PictureBudgetBytes / hugeBytes);
  ASSERT_GE(fitting, 1);
  const int loads = fitting + 5;

  std::vector<int> objects;
  for (int i = 0; i < loads; ++i) objects.push_back(oxDraw::LoadObject("IMAGE/HUGE.BMP", 1));
  for (int i = 0; i < loads; ++i) {
    SCOPED_TRACE(i);
    const int slot = FirstLoadedObject + i;
    EXPECT_STREQ(DrawObjectTable[slot].name, "IMAGE/HUGE.BMP");
    if (i < fitting) {
      EXPECT_EQ(objects[i], slot);
      ASSERT_NE(DrawObjectTable[slot].surface, nullptr);
      EXPECT_EQ(ObjectPixel(slot, 0, 2047), oxDraw::RgbFromPixel(oxDraw::PixelFromRgb(0x00FF00)));
    } else {
      EXPECT_EQ(objects[i], 0);
      EXPECT_EQ(DrawObjectTable[slot].surface, nullptr);
    }
  }
  EXPECT_EQ(ErrorBoxes(), std::vector<std::string>(loads - fitting, ErrorBox(err::OpLoadObject, err::CannotReadBmp)));
  EXPECT_EQ(surface_memory::PictureBytes(), fitting * hugeBytes);

  // The huge pictures that fit fill the budget to the byte: not even eight by
  // eight more pixels, until one of them is released.
  ASSERT_EQ(fitting * hugeBytes, PictureBudgetBytes);
  headless::ClearLog();
  EXPECT_EQ(oxDraw::LoadObject("IMAGE/GREEN.BMP", 1), 0);
  EXPECT_EQ(ErrorBoxes(), std::vector<std::string>{ErrorBox(err::OpLoadObject, err::CannotReadBmp)});
  oxDraw::ReleaseObject(FirstLoadedObject);
  const int green = oxDraw::LoadObject("IMAGE/GREEN.BMP", 1);
  ASSERT_EQ(green, FirstLoadedObject);
  EXPECT_EQ(ObjectPixel(green, 7, 7), oxDraw::RgbFromPixel(oxDraw::PixelFromRgb(0x00FF00)));
  EXPECT_EQ(surface_memory::PictureBytes(), (fitting - 1) * hugeBytes + 8 * 8 * BytesPerPixel());
}

INSTANTIATE_TEST_SUITE_P(Depths, PictureBudgetTest, ::testing::Values(32, 16));

class PictureReadTest : public PictureMemoryTest, public ::testing::WithParamInterface<int> {};

// A load keeps nothing of what it read on the way to the surface: neither the
// file's bytes, here a picture padded to the largest file read, nor (on a
// 16-bit screen) the pixels decoded before they were converted.
TEST_P(PictureReadTest, ALoadGivesBackTheFileItReadAndThePixelsItDecoded) {
  config_.desktopDepth = GetParam();
  ASSERT_EQ(StartScreen(), 1);
  bmpbytes::Bytes padded = SolidBitmap(1000, 1000, 0x00FF00);
  padded.resize(BmpMaxFileBytes, 0);
  headless::AddFile("IMAGE/PADDED.BMP", std::move(padded));
  const std::size_t before = HeapBytesHeld();
  const int object = oxDraw::LoadObject("IMAGE/PADDED.BMP", 1);
  const std::size_t after = HeapBytesHeld();
  ASSERT_EQ(object, FirstLoadedObject);
  EXPECT_EQ(ObjectPixel(object, 999, 999), oxDraw::RgbFromPixel(oxDraw::PixelFromRgb(0x00FF00)));
  EXPECT_LT(after, before + (std::size_t{64} << 10)) << "held " << after - before << " bytes more";
}

INSTANTIATE_TEST_SUITE_P(Depths, PictureReadTest, ::testing::Values(32, 16));

// A blank object is a picture like any other: past the budget it gets the
// box of an object that cannot be made.
TEST_F(PictureMemoryTest, ABlankObjectPastTheBudgetIsRefusedWithItsBox) {
  const int side = 2048;
  const std::size_t bytes = std::size_t{side} * side * 4;
  const int fitting = static_cast<int>(PictureBudgetBytes / bytes);
  for (int i = 0; i < fitting; ++i) ASSERT_EQ(oxDraw::CreateObject(side, side, 1), FirstLoadedObject + i);
  EXPECT_EQ(oxDraw::CreateObject(side, side, 1), 0);
  EXPECT_EQ(ErrorBoxes(), std::vector<std::string>{ErrorBox(err::OpCreateObject, err::CannotCreateSprite)});
  EXPECT_STREQ(DrawObjectTable[FirstLoadedObject + fitting].name, "*");
  EXPECT_EQ(DrawObjectTable[FirstLoadedObject + fitting].surface, nullptr);
}

// The screen's own surfaces are not pictures: they take nothing from the
// budget, and a full budget leaves them as they are.
TEST_F(PictureMemoryTest, TheScreensOwnSurfacesAreOutsideTheBudget) {
  EXPECT_EQ(surface_memory::PictureBytes(), 0u);
  const std::size_t bytes = std::size_t{2048} * 2048 * 4;
  for (int i = 0; i < static_cast<int>(PictureBudgetBytes / bytes); ++i) ASSERT_NE(oxDraw::CreateObject(2048, 2048, 1), 0);
  EXPECT_EQ(surface_memory::PictureBytes(), PictureBudgetBytes);
  oxDraw::Release();
  ASSERT_EQ(StartScreen(), 1);
  EXPECT_EQ(surface_memory::PictureBytes(), 0u);
}

// Lost surfaces reload their pictures into the room they gave up, over and
// over, even when a file changes size between reloads: nothing is refused and
// the pictures hold what they held.
TEST_F(PictureMemoryTest, ReloadsAfterEveryLossTakeBackTheirRoom) {
  for (int i = 0; i < 40; ++i) {
    headless::AddFile("IMAGE/P" + std::to_string(i) + ".BMP", SolidBitmap(16 + 10 * i, 8 + 5 * i, 0x0000FF));
  }
  for (int i = 0; i < 40; ++i) ASSERT_EQ(oxDraw::LoadObject(("IMAGE/P" + std::to_string(i) + ".BMP").c_str(), 1), 4 + i);
  const std::size_t held = surface_memory::PictureBytes();
  for (int loss = 0; loss < 100; ++loss) {
    // One picture grows and shrinks from one reload to the next.
    const int side = loss % 2 == 0 ? 900 : 30;
    headless::AddFile("IMAGE/P7.BMP", SolidBitmap(side, side, 0xFF0000));
    oxDraw::OnSurfacesLost();
    ASSERT_EQ(oxDraw::RestoreSurfaces(), 1);
    ASSERT_EQ(DrawObjectTable[11].surface->width, side) << loss;
  }
  EXPECT_EQ(ErrorBoxes(), std::vector<std::string>{});
  for (int i = 0; i < 40; ++i) {
    ASSERT_NE(DrawObjectTable[4 + i].surface, nullptr) << i;
    EXPECT_EQ(ObjectPixel(4 + i, 0, 0), i == 7 ? 0xFF0000u : 0x0000FFu) << i;
  }
  EXPECT_EQ(surface_memory::PictureBytes(), held - std::size_t{16 + 10 * 7} * (8 + 5 * 7) * 4 + 30 * 30 * 4);
}

// Memory that a surface of an earlier screen wrote is black again in the
// screen's own surfaces of the next screen, as in a fresh program.
TEST_F(PictureMemoryTest, TheNextScreensOwnSurfacesStartBlack) {
  for (int object = 0; object < FirstLoadedObject; ++object) Fill(object, 0xFFFFFF);
  std::fill_n(BackSurface->pixels32, static_cast<std::size_t>(BackSurface->pitch) * BackSurface->height, 0xFFFFFFu);
  oxDraw::Release();
  ASSERT_EQ(StartScreen(), 1);
  EXPECT_EQ(InkIn(0, 0, layout::W, layout::H), 0);
  for (int object = 0; object < FirstLoadedObject; ++object) {
    for (int y = 0; y < layout::H; y += 7)
      for (int x = 0; x < layout::W; x += 5) ASSERT_EQ(ObjectPixel(object, x, y), 0u) << object;
  }
}

// Where the kernel cannot back a picture's pages in one call, each page is
// written to back it: only inside the picture, whose bytes are already its
// own, so that neither its neighbours' guards nor the picture itself trip
// AddressSanitizer, and every picture holds what it was loaded with.
TEST_F(PictureMemoryTest, PicturesLoadWhereEachPageIsWrittenToBackIt) {
  config_.backPagesByTouching = true;
  ASSERT_EQ(StartScreen(), 1);
  for (int i = 0; i < 12; ++i) {
    headless::AddFile("IMAGE/P" + std::to_string(i) + ".BMP", SolidBitmap(13 + 37 * i, 7 + 29 * i, 0x0000FF + i));
  }
  for (int i = 0; i < 12; ++i) ASSERT_EQ(oxDraw::LoadObject(("IMAGE/P" + std::to_string(i) + ".BMP").c_str(), 1), 4 + i);
  EXPECT_EQ(ErrorBoxes(), std::vector<std::string>{});
  for (int i = 0; i < 12; ++i) {
    EXPECT_EQ(ObjectPixel(4 + i, 0, 0), 0x0000FFu + i) << i;
    EXPECT_EQ(ObjectPixel(4 + i, 12 + 37 * i, 6 + 29 * i), 0x0000FFu + i) << i;
  }
}

#ifdef UNDER_ADDRESS_SANITIZER
// The pictures share one region, yet a write past a picture's last pixel is
// caught as it would be past an allocation of its own.
TEST_F(PictureMemoryTest, AWritePastAPictureIsCaught) {
  headless::AddFile("IMAGE/GREEN.BMP", SolidBitmap(8, 8, 0x00FF00));
  const int object = oxDraw::LoadObject("IMAGE/GREEN.BMP", 1);
  ASSERT_NE(object, 0);
  std::uint32_t* pixels = DrawObjectTable[object].surface->pixels32;
  EXPECT_DEATH(pixels[8 * 8] = 0xFFFFFF, "use-after-poison");
  oxDraw::ReleaseObject(object);
  EXPECT_DEATH(pixels[0] = 0xFFFFFF, "use-after-poison");
}
#endif

}  // namespace
