/*
 * Checks the generated bitmaps and the window icon against the asset table kImages. The table must
 * list each file once, with the expected counts. Every file must exist, decode at its listed size,
 * and be a plain bottom-up 24-bit bitmap with no compression. Cut cells, full-field pictures,
 * background seams and placeholders must hold the visible pixels the game needs. A pixel value of
 * 0, black, counts as transparent throughout. The icon tests read the built icon bitmap and its
 * generated source, then pass the bitmap through the headless platform to LoadWindowIcon.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <set>
#include <string>

#include "engine/bmp_reader.h"
#include "engine/window_icon.h"
#include "platform/headless/headless.h"
#include "tests/assets/asset_files.h"
#include "tools/assets/asset_table.h"

namespace {

// A failed decode is recorded with its path but does not stop the test; the caller still gets
// image back.
BmpImage Load(const std::string& path) {
  std::vector<std::uint8_t> bytes = ReadBytes(path);
  BmpImage image;
  EXPECT_TRUE(DecodeBmp(bytes.data(), bytes.size(), &image)) << path;
  return image;
}

// Rows run from the top, width pixels each, as 0x00RRGGBB; there is no bounds check, so x and y
// must lie inside the image.
std::uint32_t PixelAt(const BmpImage& image, int x, int y) {
  return image.xrgb[static_cast<std::size_t>(y) * image.width + x];
}

// An entry counts as drawn when its first cut row has cells; entries that are only loaded have a
// count of 0 there.
bool Drawn(const assets::ImageEntry& entry) { return entry.cuts[0].count > 0; }

TEST(GeneratedPictures, TheTableListsEveryDistinctFileOfTheLoadList) {
  std::set<std::string> paths;
  int drawn = 0;
  for (const assets::ImageEntry& entry : assets::kImages) {
    EXPECT_TRUE(paths.insert(entry.path).second) << entry.path << " twice";
    // The bool adds 1 for each drawn entry.
    drawn += Drawn(entry);
  }
  // 238 loads, "IMAGE/VAL402.BMP" twice; 109 pictures have sizes the drawing
  // code cuts, the rest are only loaded.
  EXPECT_EQ(paths.size(), 237u);
  EXPECT_EQ(drawn, 109);
  // The set compares exact strings, so these names must appear with their mixed case as written.
  for (const char* mixedCase : {"IMAGE/BACK/Kiti01.BMP", "IMAGE/VAL20w.BMP", "IMAGE/VAL21w.BMP", "IMAGE/VAL30w.BMP"}) {
    EXPECT_TRUE(paths.count(mixedCase)) << mixedCase;
  }
}

TEST(GeneratedPictures, EveryFileExistsUnderItsExactNameAndDecodes) {
  for (const assets::ImageEntry& entry : assets::kImages) {
    std::string path = GeneratedDataPath(entry.path);
    // One missing file ends the test, since decoding it would only add failures.
    ASSERT_TRUE(std::filesystem::exists(path)) << "missing: " << entry.path;
    BmpImage image = Load(path);
    EXPECT_EQ(image.width, entry.width) << entry.path;
    EXPECT_EQ(image.height, entry.height) << entry.path;
    EXPECT_GE(image.width, entry.minWidth) << entry.path;
    EXPECT_GE(image.height, entry.minHeight) << entry.path;
  }
}

TEST(GeneratedPictures, AreThePlainBitmapsTheLoaderWasWrittenFor) {
  for (const assets::ImageEntry& entry : assets::kImages) {
    std::vector<std::uint8_t> b = ReadBytes(GeneratedDataPath(entry.path));
    // 54 bytes are the 14-byte file header and the 40-byte info header that the offsets below read
    // from.
    ASSERT_GE(b.size(), 54u) << entry.path;
    // Little-endian 32-bit read; the top byte is widened first so that shifting it by 24 cannot
    // overflow int.
    auto u32 = [&](int at) { return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (std::uint32_t{b[at + 3]} << 24); };
    // Offsets count from the file start: 14 is the info header size, 22 the height, which is
    // positive for bottom-up rows, 28 the bits per pixel and 30 the compression.
    EXPECT_EQ(u32(14), 40u) << entry.path << ": BITMAPINFOHEADER";
    EXPECT_EQ(static_cast<int>(u32(22)), entry.height) << entry.path << ": bottom-up";
    EXPECT_EQ(b[28] | (b[29] << 8), 24) << entry.path;
    EXPECT_EQ(u32(30), 0u) << entry.path << ": BI_RGB";
    // Rows pad to 4 bytes: a width of 13 gives 39 bytes, rounded up to 40.
    std::uint32_t row = (static_cast<std::uint32_t>(entry.width) * 3 + 3) & ~3u;
    // No palette and no gap: the pixels must start right at byte 54 and fill the file exactly.
    EXPECT_EQ(b.size(), 54 + row * entry.height) << entry.path;
  }
}

// What the game cuts must hold something to see: at least 1 % of every cut
// cell is opaque.
TEST(GeneratedPictures, EveryCutCellIsFilled) {
  for (const assets::ImageEntry& entry : assets::kImages) {
    BmpImage image = Load(GeneratedDataPath(entry.path));
    for (const assets::CellRow& row : entry.cuts) {
      for (int cell = 0; cell < row.count; ++cell) {
        int opaque = 0;
        for (int y = row.y; y < row.y + row.h; ++y) {
          // Cell number cell spans row.w columns starting at row.x + cell × row.w; every nonzero
          // pixel counts as opaque.
          for (int x = row.x + cell * row.w; x < row.x + (cell + 1) * row.w; ++x) opaque += PixelAt(image, x, y) != 0;
        }
        // Multiplied out rather than divided: a 16×16 cell of 256 pixels needs at least 3 opaque
        // ones, since 300 ≥ 256 but 200 is not.
        EXPECT_GE(opaque * 100, row.w * row.h) << entry.path << " cell " << cell << " at (" << row.x + cell * row.w
                                               << ", " << row.y << ")";
      }
    }
  }
}

// Black is the colour key. On a 16-bit display a colour whose channels all
// truncate to zero would turn into it, so every other pixel must survive both
// 5-6-5 and 5-5-5.
TEST(GeneratedPictures, OpaquePixelsStayOpaqueAtSixteenBits) {
  for (const assets::ImageEntry& entry : assets::kImages) {
    BmpImage image = Load(GeneratedDataPath(entry.path));
    int lost = 0;
    for (std::uint32_t p : image.xrgb) {
      if (p == 0) continue;
      int r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
      // A pixel stays nonzero if some channel has a bit above the dropped low bits. For example
      // (7, 3, 7) is 0 in both formats. Green 4 survives 5-6-5 (4 >> 2 = 1) but not 5-5-5 (4 >> 3
      // = 0), so it also counts as lost.
      bool in565 = (r >> 3) | (g >> 2) | (b >> 3);
      bool in555 = (r >> 3) | (g >> 3) | (b >> 3);
      lost += !(in565 && in555);
    }
    EXPECT_EQ(lost, 0) << entry.path;
  }
}

TEST(GeneratedPictures, FullFieldPicturesCoverTheField) {
  for (const char* path : {"IMAGE/TITLEC.BMP", "IMAGE/BACK/BBACK1S.BMP", "IMAGE/BACK/BBACK2S.BMP",
                           "IMAGE/BACK/BBACK3S.BMP"}) {
    BmpImage image = Load(GeneratedDataPath(path));
    // Any pixel of exactly 0 is a transparent hole in a picture that must cover the whole field.
    EXPECT_EQ(std::count(image.xrgb.begin(), image.xrgb.end(), 0u), 0) << path << " has holes";
  }
}

// The stage backgrounds are stacked in a column: the bottom row of a tile
// meets the top row of the next. The seam must be no rougher than the
// roughest step between neighbouring rows inside the tile.
TEST(GeneratedPictures, BackgroundTilesJoinSeamlesslyTopToBottom) {
  for (const char* path : {"IMAGE/BACK/BBACK1S.BMP", "IMAGE/BACK/BBACK2S.BMP", "IMAGE/BACK/BBACK3S.BMP"}) {
    BmpImage image = Load(GeneratedDataPath(path));
    // The mean over the row of the summed absolute differences of the three 8-bit channels, so it
    // ranges from 0 to 765.
    auto rowStep = [&](int upper, int lower) {
      double sum = 0;
      for (int x = 0; x < image.width; ++x) {
        std::uint32_t a = PixelAt(image, x, upper), b = PixelAt(image, x, lower);
        for (int shift : {0, 8, 16}) sum += std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF));
      }
      return sum / image.width;
    };
    double roughest = 0;
    for (int y = 0; y + 1 < image.height; ++y) roughest = std::max(roughest, rowStep(y, y + 1));
    // Row height-1 is the tile's bottom row and row 0 its top, the rows that meet when tiles are
    // stacked.
    EXPECT_LE(rowStep(image.height - 1, 0), roughest) << path;
    // A fixed ceiling as well, so a tile that is rough everywhere still fails on a rough seam.
    EXPECT_LT(rowStep(image.height - 1, 0), 40.0) << path;
  }
}

TEST(GeneratedPictures, PlaceholdersAreSmallAndVisible) {
  for (const assets::ImageEntry& entry : assets::kImages) {
    // Only entries the game never cuts are placeholders.
    if (Drawn(entry)) continue;
    BmpImage image = Load(GeneratedDataPath(entry.path));
    // Only the area is compared, so any shape of kPlaceholderSize squared pixels passes.
    EXPECT_EQ(image.width * image.height, assets::kPlaceholderSize * assets::kPlaceholderSize) << entry.path;
    EXPECT_GT(std::count_if(image.xrgb.begin(), image.xrgb.end(), [](std::uint32_t p) { return p != 0; }), 0);
  }
}

TEST(GeneratedIcon, IsAThirtyTwoPixelBitmapBuiltIntoTheProgram) {
  std::string folder = std::string(QUOLTVIRN_BINARY_DIR) + "/tools/assets/";
  BmpImage icon = Load(folder + "MAIN_ICON.BMP");
  EXPECT_EQ(icon.width, assets::kIconSize);
  EXPECT_EQ(icon.height, assets::kIconSize);
  // More than half of the 32 × 32 = 1024 pixels, so at least 513, must be non-black.
  EXPECT_GT(std::count_if(icon.xrgb.begin(), icon.xrgb.end(), [](std::uint32_t p) { return p != 0; }), 32 * 32 / 2);
  std::vector<std::uint8_t> source = ReadBytes(folder + "main_icon.cpp");
  std::string text(source.begin(), source.end());
  // Searches the generated source for the resource table entry that names kMainIcon and for the
  // BuiltInResources signature.
  EXPECT_NE(text.find("{\"ICON\", \"MAIN\", kMainIcon, sizeof kMainIcon}"), std::string::npos);
  EXPECT_NE(text.find("BuiltInResources(int* count)"), std::string::npos);
}

// The program hands its built-in resource to the engine, which makes the
// window icon from it with black as the transparent colour.
TEST(GeneratedIcon, BecomesTheWindowIconWithTransparentCorners) {
  // Reset runs before and after, so the test starts from a reset headless state and leaves one
  // behind.
  headless::Reset();
  headless::AddResource(assets::kIconType, assets::kIconName,
                        ReadBytes(std::string(QUOLTVIRN_BINARY_DIR) + "/tools/assets/MAIN_ICON.BMP"));
  const plat::WindowIcon* icon = LoadWindowIcon();
  ASSERT_NE(icon, nullptr);
  ASSERT_EQ(icon->width, assets::kIconSize);
  ASSERT_EQ(icon->height, assets::kIconSize);
  // Alpha is the top byte of argb: the corner pixel must be fully transparent, and the centre, at
  // row 16 and column 16 of 32, fully opaque.
  EXPECT_EQ(icon->argb[0] >> 24, 0u) << "corner";
  EXPECT_EQ(icon->argb[16 * 32 + 16] >> 24, 0xFFu) << "centre";
  headless::Reset();
}

}  // namespace
