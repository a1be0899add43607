/*
 * Drives the headless display backend through plat::OpenDisplay and plat::PresentFrame, and checks
 * what headless::LastFrame and the log record. SetUp calls headless::Reset, so each test starts
 * with the display closed, an empty log and the default configuration, unless it resets again with
 * its own Config. Frames are built with padding past the visible width. This shows that only the
 * visible bytes of each row are kept and hashed, and the local Fnv1a recomputes the expected hash
 * over those bytes. Separate tests cover lost surfaces, refused arguments, open and close logging,
 * the desktop depth and the PPM dump.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/display.h"
#include "platform/headless/headless.h"
#include "platform/window.h"
#include "tests/support/scratch_folder.h"

namespace {

// 64-bit FNV-1a over the bytes in order: each byte is xored in, then the hash is multiplied by the
// FNV prime. The expectations assume the backend hashes exactly the packed visible bytes this way,
// so both sides must change together.
std::uint64_t Fnv1a(const std::vector<std::uint8_t>& bytes) {
  std::uint64_t hash = 1469598103934665603ull;
  for (const std::uint8_t byte : bytes) {
    hash ^= byte;
    hash *= 1099511628211ull;
  }
  return hash;
}

class HeadlessDisplayTest : public ::testing::Test {
 protected:
  void SetUp() override { headless::Reset(); }

  // A 3 x 2 frame of 32-bit pixels in rows of 5 pixels, the padding filled
  // with junk that must not show.
  static std::vector<std::uint32_t> PaddedFrame(std::uint32_t junk) {
    // Ten pixels make two rows with a pitch of 5 pixels (20 bytes). The first 3 pixels of each row
    // are visible and the last 2 hold the junk value.
    std::vector<std::uint32_t> pixels(10, junk);
    const std::uint32_t visible[6] = {0x00FF0000, 0x0000FF00, 0x000000FF, 0x00FFFFFF, 0x00000000, 0x00102030};
    for (int y = 0; y < 2; ++y) {
      // Pixel (x, y) lands at index y*5+x. For example, visible[3], the second row's first pixel,
      // goes to index 5.
      for (int x = 0; x < 3; ++x) pixels[y * 5 + x] = visible[y * 3 + x];
    }
    return pixels;
  }

  // The expected visible bytes in memory order: 3 pixels x 4 bytes = 12 bytes a row, 24 in all,
  // with the padding dropped. They are read through uint8_t, so the byte order is the host's, the
  // same order the backend sees.
  static std::vector<std::uint8_t> VisibleBytes() {
    std::vector<std::uint8_t> bytes;
    const auto frame = PaddedFrame(0);
    for (int y = 0; y < 2; ++y) {
      const auto* row = reinterpret_cast<const std::uint8_t*>(&frame[y * 5]);
      bytes.insert(bytes.end(), row, row + 12);
    }
    return bytes;
  }
};

TEST_F(HeadlessDisplayTest, APresentedFrameIsCopiedAndHashedWithoutItsPadding) {
  ASSERT_TRUE(plat::OpenDisplay(3, 2, false, plat::PixelFormat::Xrgb8888));
  EXPECT_TRUE(headless::DisplayOpen());
  const auto first = PaddedFrame(0xDEADBEEF);
  // The pitch is given in bytes: 5 pixels x 4 bytes = 20. The flag passed here reappears as the
  // Present log entry's a.
  ASSERT_TRUE(plat::PresentFrame(first.data(), 5 * 4, true));

  const headless::Frame frame = headless::LastFrame();
  ASSERT_TRUE(frame.valid);
  EXPECT_EQ(frame.width, 3);
  EXPECT_EQ(frame.height, 2);
  // The stored frame is packed, so its pitch is 3 x 4 = 12 bytes rather than the caller's 20.
  EXPECT_EQ(frame.pitchBytes, 12);
  EXPECT_EQ(std::memcmp(frame.pixels, VisibleBytes().data(), 24), 0);
  EXPECT_EQ(frame.hash, Fnv1a(VisibleBytes()));

  const auto second = PaddedFrame(0x12345678);
  ASSERT_TRUE(plat::PresentFrame(second.data(), 5 * 4, false));
  // The second frame differs from the first only in its padding, so its hash must be the same.
  EXPECT_EQ(headless::LastFrame().hash, frame.hash);

  const auto presents = headless::LogOf(headless::LogKind::Present);
  ASSERT_EQ(presents.size(), 2u);
  // The a field holds the flag given to PresentFrame. The b field is 1 here, while the
  // lost-display test shows 0 for a present that failed.
  EXPECT_EQ(presents[0].a, 1);
  EXPECT_EQ(presents[1].a, 0);
  EXPECT_EQ(presents[0].b, 1);
  EXPECT_EQ(presents[0].hash, frame.hash);
}

TEST_F(HeadlessDisplayTest, WithoutHashingEveryPresentTheHashIsWorkedOutWhenAskedFor) {
  headless::Config config;
  config.hashEveryPresent = false;
  headless::Reset(config);
  ASSERT_TRUE(plat::OpenDisplay(3, 2, false, plat::PixelFormat::Xrgb8888));
  const auto first = PaddedFrame(0xDEADBEEF);
  ASSERT_TRUE(plat::PresentFrame(first.data(), 5 * 4, true));
  // With hashEveryPresent off, the log entry carries 0 in place of a hash. LastFrame still returns
  // the right hash, so the hash is worked out when LastFrame is asked.
  EXPECT_EQ(headless::LogOf(headless::LogKind::Present)[0].hash, 0u);
  EXPECT_EQ(headless::LastFrame().hash, Fnv1a(VisibleBytes()));

  std::vector<std::uint32_t> other(10, 0x00ABCDEF);
  ASSERT_TRUE(plat::PresentFrame(other.data(), 5 * 4, false));
  std::vector<std::uint8_t> expected;
  // Six visible pixels of 0x00ABCDEF are written low byte first, so this expectation assumes a
  // little-endian host.
  for (int i = 0; i < 6; ++i) expected.insert(expected.end(), {0xEF, 0xCD, 0xAB, 0x00});
  EXPECT_EQ(headless::LastFrame().hash, Fnv1a(expected));
}

TEST_F(HeadlessDisplayTest, SixteenBitFramesAreTwoBytesAPixel) {
  ASSERT_TRUE(plat::OpenDisplay(2, 2, true, plat::PixelFormat::Rgb565));
  // 0xAAAA and 0xBBBB fall in the padding, and the pitch passed is 6 bytes.
  const std::uint16_t pixels[6] = {0xF800, 0x07E0, 0xAAAA, 0x001F, 0xFFFF, 0xBBBB};  // pitch of 3 pixels
  ASSERT_TRUE(plat::PresentFrame(pixels, 6, false));
  const headless::Frame frame = headless::LastFrame();
  EXPECT_EQ(frame.format, plat::PixelFormat::Rgb565);
  // 2 pixels x 2 bytes gives 4 bytes per stored row.
  EXPECT_EQ(frame.pitchBytes, 4);
  const std::uint16_t visible[4] = {0xF800, 0x07E0, 0x001F, 0xFFFF};
  EXPECT_EQ(std::memcmp(frame.pixels, visible, sizeof(visible)), 0);
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(visible);
  EXPECT_EQ(frame.hash, Fnv1a({bytes, bytes + sizeof(visible)}));
}

TEST_F(HeadlessDisplayTest, ALostDisplayFailsOnePresentAfterQueueingItsNotice) {
  ASSERT_TRUE(plat::OpenDisplay(3, 2, false, plat::PixelFormat::Xrgb8888));
  const auto before = PaddedFrame(0);
  ASSERT_TRUE(plat::PresentFrame(before.data(), 20, false));
  const std::uint64_t shown = headless::LastFrame().hash;

  // Losing the surfaces queues a SurfacesLost event. The next PresentFrame fails once and leaves
  // LastFrame as it was, and the one after succeeds again.
  headless::LoseSurfaces();
  plat::Event event;
  ASSERT_TRUE(plat::PollEvent(&event));
  EXPECT_EQ(event.type, plat::EventType::SurfacesLost);

  std::vector<std::uint32_t> other(10, 0x00ABCDEF);
  EXPECT_FALSE(plat::PresentFrame(other.data(), 20, false));
  EXPECT_EQ(headless::LastFrame().hash, shown);
  EXPECT_TRUE(plat::PresentFrame(other.data(), 20, false));
  EXPECT_NE(headless::LastFrame().hash, shown);
  const auto presents = headless::LogOf(headless::LogKind::Present);
  ASSERT_EQ(presents.size(), 3u);
  // The failed present is still logged, with b set to 0.
  EXPECT_EQ(presents[1].b, 0);
}

TEST_F(HeadlessDisplayTest, NothingIsShownWithoutAnOpenDisplayOrWithAShortPitch) {
  const auto pixels = PaddedFrame(0);
  // No display is open yet, so the present fails and no frame becomes valid.
  EXPECT_FALSE(plat::PresentFrame(pixels.data(), 20, false));
  EXPECT_FALSE(headless::LastFrame().valid);
  ASSERT_TRUE(plat::OpenDisplay(3, 2, false, plat::PixelFormat::Xrgb8888));
  // 8 bytes is less than the 12 bytes a row of three 32-bit pixels needs, so this pitch is
  // refused.
  EXPECT_FALSE(plat::PresentFrame(pixels.data(), 8, false));
  EXPECT_FALSE(plat::PresentFrame(nullptr, 20, false));
  // A width of zero is refused.
  EXPECT_FALSE(plat::OpenDisplay(0, 480, false, plat::PixelFormat::Xrgb8888));
  // Writing returns false here: no frame has been presented successfully, and the folder does not
  // exist.
  EXPECT_FALSE(headless::WriteLastFramePpm("/nonexistent/never.ppm"));
}

TEST_F(HeadlessDisplayTest, OpeningAndClosingAreLoggedWithTheSize) {
  ASSERT_TRUE(plat::OpenDisplay(640, 480, true, plat::PixelFormat::Xrgb8888));
  plat::ShowDesktopSurface();
  plat::CloseDisplay();
  EXPECT_FALSE(headless::DisplayOpen());
  const auto log = headless::Log();
  // There are exactly three entries. OpenDisplay logs width and height in a and b, and
  // ShowDesktopSurface and CloseDisplay add one entry each.
  ASSERT_EQ(log.size(), 3u);
  EXPECT_EQ(log[0].kind, headless::LogKind::DisplayOpen);
  EXPECT_EQ(log[0].a, 640);
  EXPECT_EQ(log[0].b, 480);
  EXPECT_EQ(log[1].kind, headless::LogKind::DesktopSurface);
  EXPECT_EQ(log[2].kind, headless::LogKind::DisplayClose);
}

TEST_F(HeadlessDisplayTest, TheDesktopDepthComesFromTheConfiguration) {
  // The default Config gives a desktop depth of 32.
  EXPECT_EQ(plat::DesktopDepth(), 32);
  headless::Config config;
  config.desktopDepth = 16;
  headless::Reset(config);
  EXPECT_EQ(plat::DesktopDepth(), 16);
}

TEST_F(HeadlessDisplayTest, ThePpmDumpHasEightBitChannelsInBothFormats) {
  const ScratchFolder scratch;
  const auto path = scratch.path() / "frame.ppm";
  // A binary PPM header for a 2 x 1 image with 8-bit channels, which the 6 RGB bytes follow.
  const std::string header = "P6\n2 1\n255\n";
  struct Case {
    plat::PixelFormat format;
    std::vector<std::uint8_t> pixels;
  };
  // The 32-bit pixel is stored low byte first, so 0x30, 0x20, 0x10 are blue, green, red and come
  // out as 0x10, 0x20, 0x30. The 16-bit 0xF800, stored as 0x00, 0xF8, is all red bits, widened to
  // 255; 0xFFFF becomes white.
  const Case cases[] = {
      {plat::PixelFormat::Xrgb8888, {0x30, 0x20, 0x10, 0x00, 0xFF, 0xFF, 0xFF, 0x00}},  // 0x00102030, white
      {plat::PixelFormat::Rgb565, {0x00, 0xF8, 0xFF, 0xFF}},                            // pure red, white
  };
  const std::vector<std::uint8_t> expected[] = {
      {0x10, 0x20, 0x30, 255, 255, 255},
      {255, 0, 0, 255, 255, 255},
  };
  for (int i = 0; i < 2; ++i) {
    // Each case resets so it opens a display of its own format.
    headless::Reset();
    ASSERT_TRUE(plat::OpenDisplay(2, 1, false, cases[i].format));
    ASSERT_TRUE(plat::PresentFrame(cases[i].pixels.data(), static_cast<int>(cases[i].pixels.size()), false));
    ASSERT_TRUE(headless::WriteLastFramePpm(path.string()));
    std::ifstream in(path, std::ios::binary);
    const std::string contents((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_EQ(contents.size(), header.size() + 6);
    EXPECT_EQ(contents.substr(0, header.size()), header);
    const std::vector<std::uint8_t> body(contents.begin() + static_cast<std::ptrdiff_t>(header.size()), contents.end());
    EXPECT_EQ(body, expected[i]) << i;
  }
}

}  // namespace
