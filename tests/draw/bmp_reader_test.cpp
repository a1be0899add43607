/*
 * Tests the bitmap readers DecodeBmp, DecodeBmpTo, DecodePackedBitmap and DecodePackedBitmapTo on
 * three sets of input. The first set is real files in tests/data/bmp whose pixels MadePixel
 * predicts. The second is small files written byte by byte with known pixels. The third is broken
 * files that must be refused. The written cases run through both the BmpImage readers and the
 * BmpTarget readers, which ask a callback for pixel room, and through memory already holding other
 * values. A broken file must leave the image empty with width 0 and must never reach the room
 * callback. The size tests check the side limit, the pixel limit and a caller's budget.
 */
#include "engine/bmp_reader.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tests/draw/bmp_bytes.h"

namespace {

using bmpbytes::Append;
using bmpbytes::Bytes;
using bmpbytes::File;
using bmpbytes::Info;
using bmpbytes::InfoHeader;
using bmpbytes::Palette;
using bmpbytes::Put16;
using bmpbytes::Put32;

// An empty result means the file could not be read; callers check for that.
Bytes ReadDataFile(const std::string& name) {
  std::ifstream in(std::string(QUOLTVIRN_SOURCE_DIR) + "/tests/data/bmp/" + name, std::ios::binary);
  return Bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// The picture tests/data/bmp/make.sh draws into every file, with n colours.
std::uint32_t MadePixel(int colors, int x, int y) {
  // The colour index i is spread into three 2-bit digits of k, each choosing a level: red from the
  // low digit, green the middle, blue the high. For example, with 24 colours at x = 6, y = 1, i =
  // 19 = 0b010011, which gives 0xFF00EF.
  static const std::uint32_t levels[4] = {0, 239, 247, 255};
  // Columns 0 to 4 depend on y alone; from x = 5 the index steps by 3 per column.
  int i = (x < 5 ? y : 3 * x + y) % colors;
  // With two colours i is 0 or 1, and 63 sets all three digits to 3, so index 1 is white.
  int k = colors == 2 ? 63 * i : i;
  return (levels[k & 3] << 16) | (levels[(k >> 2) & 3] << 8) | levels[(k >> 4) & 3];
}

struct MadeFile {
  const char* name;
  int colors;
};

const MadeFile MadeFiles[] = {
    {"bits1_info.bmp", 2},   {"bits1_core.bmp", 2},   {"bits4_info.bmp", 8},   {"bits4_core.bmp", 8},
    {"bits4_v5.bmp", 8},     {"bits8_info.bmp", 24},  {"bits8_core.bmp", 24},  {"bits8_v5.bmp", 24},
    {"rle8_info.bmp", 8},    {"rle8_many.bmp", 24},   {"rgb555_v5.bmp", 24},   {"rgb565_v5.bmp", 24},
    {"bits24_info.bmp", 24}, {"bits24_core.bmp", 24}, {"bits24_v5.bmp", 24},  {"bits32_info.bmp", 24},
    {"bits32_v5.bmp", 24},
};

class MadeBitmap : public ::testing::TestWithParam<MadeFile> {};

TEST_P(MadeBitmap, ReadsEveryPixel) {
  Bytes file = ReadDataFile(GetParam().name);
  ASSERT_FALSE(file.empty()) << "missing data file";
  BmpImage image;
  ASSERT_TRUE(DecodeBmp(file.data(), file.size(), &image));
  // Every data file holds the same 13 × 6 picture.
  ASSERT_EQ(image.width, 13);
  ASSERT_EQ(image.height, 6);
  ASSERT_EQ(image.xrgb.size(), 13u * 6u);
  for (int y = 0; y < 6; ++y)
    for (int x = 0; x < 13; ++x)
      ASSERT_EQ(image.xrgb[y * 13 + x], MadePixel(GetParam().colors, x, y)) << "at " << x << "," << y;
}

// Every proper prefix of a real file is a truncated file.
TEST_P(MadeBitmap, RefusesEveryTruncation) {
  Bytes file = ReadDataFile(GetParam().name);
  ASSERT_FALSE(file.empty());
  // size stops one short of the file's length, so the whole file is never tried here.
  for (std::size_t size = 0; size < file.size(); ++size) {
    Bytes cut(file.begin(), file.begin() + static_cast<std::ptrdiff_t>(size));
    BmpImage image;
    ASSERT_FALSE(DecodeBmp(cut.data(), cut.size(), &image)) << "cut at " << size;
    // A refusal leaves xrgb empty, even for a zero-length input.
    ASSERT_TRUE(image.xrgb.empty());
  }
}

INSTANTIATE_TEST_SUITE_P(Files, MadeBitmap, ::testing::ValuesIn(MadeFiles),
                         [](const auto& info) {
                           std::string name = info.param.name;
                           // The test name is the file name up to its first dot.
                           return name.substr(0, name.find('.'));
                         });

constexpr std::uint32_t R = 0xFF0000, G = 0x00FF00, B = 0x0000FF;

struct WrittenCase {
  const char* name;
  Bytes file;
  int width;
  int height;
  std::vector<std::uint32_t> pixels;  // rows from the top
  // Set for input that starts at the info header, which goes to the packed readers.
  bool packed = false;                // no file header
};

Bytes Headers(const Info& info, const Bytes& rest = {}) {
  Bytes out = InfoHeader(info);
  Append(&out, rest);
  return out;
}

// A negative height puts the top row first. Each 2-pixel row is 6 bytes plus 2 of padding. Bytes
// run blue, green, red, so 33 22 11 reads 0x112233.
WrittenCase TopDown24() {
  Info info;
  info.width = 2, info.height = -2;
  Bytes px{0x33, 0x22, 0x11, 0x66, 0x55, 0x44, 0, 0, 0x99, 0x88, 0x77, 0xCC, 0xBB, 0xAA, 0, 0};
  return {"TopDown24", File(Headers(info), px), 2, 2, {0x112233, 0x445566, 0x778899, 0xAABBCC}};
}

// The top byte of a 32-bit pixel is dropped: 0x80000001 reads 0x000001.
WrittenCase TopDown32KeepsNoAlpha() {
  Info info;
  info.width = 2, info.height = -1, info.bits = 32;
  Bytes px;
  Put32(&px, 0xFF112233);
  Put32(&px, 0x80000001);
  return {"TopDown32KeepsNoAlpha", File(Headers(info), px), 2, 1, {0x112233, 0x000001}};
}

// Without bit fields a 16-bit pixel is 5-5-5; a 5-bit level l becomes l * 255 / 31.
WrittenCase Plain16Is555() {
  Info info;
  info.width = 3, info.bits = 16;
  Bytes px;
  // 0x7C00 is red level 31, read as 0xFF. 0x0200 is green level 16, and 0x8010 is blue level 16;
  // each reads as 0x84.
  Put16(&px, 0x7C00);
  Put16(&px, 0x0200);
  Put16(&px, 0x8010);  // the top bit is not a colour
  // Two padding bytes bring the 6-byte row of three pixels to 8.
  Put16(&px, 0);
  return {"Plain16Is555", File(Headers(info), px), 3, 1, {0xFF0000, 0x008400, 0x000084}};
}

// With a 40-byte header and compression 3 the three masks follow the header. Four-bit levels fill
// eight bits: 0x0085 has green 8, read 0x88, and blue 5, read 0x55.
WrittenCase Bitfields444AfterInfoHeader() {
  Info info;
  info.width = 2, info.bits = 16, info.compression = 3;
  Bytes masks;
  Put32(&masks, 0x0F00);
  Put32(&masks, 0x00F0);
  Put32(&masks, 0x000F);
  Bytes px;
  Put16(&px, 0x0F00);
  Put16(&px, 0x0085);
  return {"Bitfields444AfterInfoHeader", File(Headers(info, masks), px), 2, 1, {0xFF0000, 0x008855}};
}

// Masks inside the 108-byte header put red in the low byte, so 0x00332211 reads 0x112233. Bits
// outside every mask are ignored, so 0xFF0000FF reads 0xFF0000.
WrittenCase V4BitfieldsInAnyOrder() {
  Info info;
  info.headerSize = 108, info.width = 2, info.bits = 32, info.compression = 3;
  info.masks[0] = 0x000000FF, info.masks[1] = 0x0000FF00, info.masks[2] = 0x00FF0000;
  Bytes px;
  Put32(&px, 0x00332211);
  Put32(&px, 0xFF0000FF);
  return {"V4BitfieldsInAnyOrder", File(Headers(info), px), 2, 1, {0x112233, 0xFF0000}};
}

// Ten-bit levels 1023, 512 and 3 read as 0xFF, 0x80 and 0.
WrittenCase V3TenBitChannels() {
  Info info;
  info.headerSize = 56, info.width = 1, info.bits = 32, info.compression = 3;
  info.masks[0] = 0x3FF00000, info.masks[1] = 0x000FFC00, info.masks[2] = 0x000003FF;
  Bytes px;
  Put32(&px, (1023u << 20) | (512u << 10) | 3u);
  return {"V3TenBitChannels", File(Headers(info), px), 1, 1, {0xFF8000}};
}

// The 12-byte core header has 16-bit sides and 3-byte palette entries. Four-bit indices are read
// high nibble first, and a 3-pixel row is 2 bytes padded to 4. So bottom bytes 22 10 give indices
// 2, 2, 1, and top bytes 12 00 give 1, 2, 0.
WrittenCase Core4BitTriples() {
  Info info;
  info.headerSize = 12, info.width = 3, info.height = 2, info.bits = 4;
  std::vector<std::uint32_t> colors(16, 0);
  colors[0] = 0x102030, colors[1] = 0x405060, colors[2] = 0x708090;
  Bytes px{0x22, 0x10, 0, 0, 0x12, 0x00, 0, 0};  // bottom row first
  return {"Core4BitTriples", File(Headers(info, Palette(colors, true)), px), 3, 2,
          {0x405060, 0x708090, 0x102030, 0x708090, 0x708090, 0x405060}};
}

// Bits are read most significant first: 10110011 and the top two bits of 10000000 give the ten
// pixels b a b b a a b b b a.
WrittenCase OneBitOwnColours() {
  Info info;
  info.width = 10, info.bits = 1, info.colorsUsed = 2;
  Bytes px{0b10110011, 0b10000000, 0, 0};
  constexpr std::uint32_t a = 0x0000FF, b = 0xFFFF00;
  return {"OneBitOwnColours", File(Headers(info, Palette({a, b})), px), 10, 1,
          {b, a, b, b, a, a, b, b, b, a}};
}

// An index past a short palette reads black.
WrittenCase ShortPalette() {
  Info info;
  info.width = 4, info.bits = 8, info.colorsUsed = 3;
  // Index 7 lies past the three colours given.
  Bytes px{0, 1, 2, 7};
  return {"ShortPalette", File(Headers(info, Palette({R, G, B})), px), 4, 1, {R, G, B, 0}};
}

// A gap between the palette and the pixels: the file header's offset wins.
WrittenCase OffsetPastHeaders() {
  // 32 bytes follow the 124-byte header, more than the 20 of a five-entry palette, and the pixels
  // sit at the offset File writes, 14 + 124 + 32 = 170.
  Info info;
  info.headerSize = 124, info.width = 1, info.colorsUsed = 5;
  Bytes headers = Headers(info, Bytes(32, 0xEE));
  Bytes px{0x01, 0x02, 0x03, 0};
  return {"OffsetPastHeaders", File(headers, px), 1, 1, {0x030201}};
}

// RLE8: an encoded run, a delta, end of line, an absolute run, end of bitmap.
WrittenCase Rle8DeltaAndCodes() {
  Info info;
  info.width = 6, info.height = 4, info.bits = 8, info.compression = 1, info.colorsUsed = 4;
  // The bottom row gets a run of 3 × index 1. A delta of 2 right and 1 up moves to x = 5, where
  // one pixel of index 2 goes. End of line moves to row 2, where an absolute run gives 1, 2, 3 and
  // a pad byte. End of bitmap leaves the top row unwritten.
  Bytes px{3, 1, 0, 2, 2, 1, 1, 2, 0, 0, 0, 3, 1, 2, 3, 0, 0, 1};
  info.sizeImage = static_cast<std::uint32_t>(px.size());
  return {"Rle8DeltaAndCodes", File(Headers(info, Palette({0, R, G, B})), px), 6, 4,
          {0, 0, 0, 0, 0, 0,  //
           R, G, B, 0, 0, 0,  //
           0, 0, 0, 0, 0, G,  //
           R, R, R, 0, 0, 0}};
}

// RLE4: a two-colour run, an odd absolute run with its padding, end of line, a delta.
WrittenCase Rle4DeltaAndOddRun() {
  Info info;
  info.width = 7, info.height = 2, info.bits = 4, info.compression = 2, info.colorsUsed = 4;
  // A run of 2 alternating nibbles 1 and 2 gives R G. An absolute run of 5 nibbles, 3 2 1 3 2,
  // takes 3 bytes plus 1 pad byte to stay even. After end of line, a delta of 6 right reaches the
  // top row's last pixel, which a run of 1 sets to 3.
  Bytes px{2, 0x12, 0, 5, 0x32, 0x13, 0x20, 0, 0, 0, 0, 2, 6, 0, 1, 0x30, 0, 1};
  return {"Rle4DeltaAndOddRun", File(Headers(info, Palette({0, R, G, B})), px), 7, 2,
          {0, 0, 0, 0, 0, 0, B,  //
           R, G, B, G, R, B, G}};
}

// ImageMagick spells out the padding of a row; what lies past the width is dropped.
WrittenCase RleRunIntoRowPadding() {
  Info info;
  info.width = 3, info.height = 1, info.bits = 8, info.compression = 1, info.colorsUsed = 2;
  // A run of 4 on a 3-wide row: the fourth pixel falls in the row's padding and is dropped; then
  // end of line and end of bitmap.
  Bytes px{4, 1, 0, 0, 0, 1};
  return {"RleRunIntoRowPadding", File(Headers(info, Palette({0, R})), px), 3, 1, {R, R, R}};
}

WrittenCase PackedResource() {
  Info info;
  info.width = 1, info.height = 1;
  // The info header, then at once one pixel, 56 34 12 read as 0x123456, and one padding byte.
  Bytes bytes = Headers(info, Bytes{0x56, 0x34, 0x12, 0});
  return {"PackedResource", bytes, 1, 1, {0x123456}, true};
}

WrittenCase PackedEightBit() {
  Info info;
  info.width = 2, info.bits = 8, info.colorsUsed = 2;
  Bytes bytes = Headers(info, Palette({G, B}));
  // After the palette, indices 1 and 0 give B and G; two bytes pad the row to 4.
  Append(&bytes, Bytes{1, 0, 0, 0});
  return {"PackedEightBit", bytes, 2, 1, {B, G}, true};
}

class WrittenBitmap : public ::testing::TestWithParam<WrittenCase (*)()> {};

TEST_P(WrittenBitmap, ReadsKnownPixels) {
  WrittenCase c = GetParam()();
  SCOPED_TRACE(c.name);
  BmpImage image;
  // Packed cases start at the info header and need the packed reader.
  bool ok = c.packed ? DecodePackedBitmap(c.file.data(), c.file.size(), &image)
                     : DecodeBmp(c.file.data(), c.file.size(), &image);
  ASSERT_TRUE(ok);
  EXPECT_EQ(image.width, c.width);
  EXPECT_EQ(image.height, c.height);
  EXPECT_EQ(image.xrgb, c.pixels);
}

// Pictures are decoded into memory that held an earlier, larger picture (the
// loader's kept buffer, a surface's kept storage): every pixel comes out as
// from fresh memory, the ones an RLE stream never writes black.
TEST_P(WrittenBitmap, ReadsTheSamePixelsIntoUsedMemory) {
  WrittenCase c = GetParam()();
  SCOPED_TRACE(c.name);
  BmpImage image;
  // Pre-filled with a marker colour beyond any case's size, so a pixel the decoder leaves
  // unwritten shows up as 0xABCDEF.
  image.xrgb.assign(4096, 0xABCDEFu);
  bool ok = c.packed ? DecodePackedBitmap(c.file.data(), c.file.size(), &image)
                     : DecodeBmp(c.file.data(), c.file.size(), &image);
  ASSERT_TRUE(ok);
  EXPECT_EQ(image.xrgb, c.pixels);

  struct Room {
    std::vector<std::uint32_t> pixels = std::vector<std::uint32_t>(4096, 0xABCDEFu);
    int width = 0, height = 0;
  } room;
  // The callback records the size asked for and hands out the front of the pre-filled buffer; 4096
  // pixels exceed every written case, the largest being 6 × 4.
  const BmpTarget target{[](void* context, int width, int height) {
                           Room* r = static_cast<Room*>(context);
                           r->width = width, r->height = height;
                           return r->pixels.data();
                         },
                         &room};
  ok = c.packed ? DecodePackedBitmapTo(c.file.data(), c.file.size(), target)
                : DecodeBmpTo(c.file.data(), c.file.size(), target);
  ASSERT_TRUE(ok);
  ASSERT_EQ(room.width, c.width);
  ASSERT_EQ(room.height, c.height);
  const std::size_t count = static_cast<std::size_t>(c.width) * c.height;
  EXPECT_EQ(std::vector<std::uint32_t>(room.pixels.begin(), room.pixels.begin() + count), c.pixels);
}

INSTANTIATE_TEST_SUITE_P(Cases, WrittenBitmap,
                         ::testing::Values(TopDown24, TopDown32KeepsNoAlpha, Plain16Is555, Bitfields444AfterInfoHeader,
                                           V4BitfieldsInAnyOrder, V3TenBitChannels, Core4BitTriples, OneBitOwnColours,
                                           ShortPalette, OffsetPastHeaders, Rle8DeltaAndCodes, Rle4DeltaAndOddRun, RleRunIntoRowPadding,
                                           PackedResource, PackedEightBit));

struct BrokenCase {
  const char* name;
  Bytes file;
};

// A 24-bit file whose pixel bytes are all 0x40; the default 4 bytes fill the one padded row of a 1
// × 1 picture.
Bytes Simple24(Info info, std::size_t pixelBytes = 4) { return File(Headers(info), Bytes(pixelBytes, 0x40)); }

// A 40-byte header, then three masks and 4 pixel bytes, enough for one 1 × 1 row at 16 or 32 bits.
Bytes WithMasks(int bits, std::uint32_t r, std::uint32_t g, std::uint32_t b) {
  Info info;
  info.bits = bits, info.compression = 3;
  Bytes masks;
  Put32(&masks, r);
  Put32(&masks, g);
  Put32(&masks, b);
  return File(Headers(info, masks), Bytes(4, 0x11));
}

// Palette {R, G}, 4 × 2 by default; a nonzero sizeImage declares the length of the RLE data.
Bytes Rle8(const Bytes& stream, int width = 4, int height = 2, std::uint32_t sizeImage = 0) {
  Info info;
  info.width = width, info.height = height, info.bits = 8, info.compression = 1, info.colorsUsed = 2;
  info.sizeImage = sizeImage;
  return File(Headers(info, Palette({R, G})), stream);
}

std::vector<BrokenCase> BrokenCases() {
  std::vector<BrokenCase> cases;
  auto add = [&](const char* name, Bytes file) { cases.push_back({name, std::move(file)}); };
  Info base;
  add("Empty", {});
  add("MagicOnly", {'B', 'M'});
  {
    Bytes f = Simple24(base);
    f[0] = 'M', f[1] = 'B';
    add("BadMagic", f);
  }
  // Offset 500 lies past the file's end.
  add("OffsetPastEnd", File(Headers(base), Bytes(4, 0), 500));
  // Offset 30 points inside the info header, which runs from 14 to 54.
  add("OffsetInsideHeader", File(Headers(base), Bytes(4, 0), 30));
  {
    Info info;
    info.bits = 8;
    // Offset 70 lands 16 bytes into a 1024-byte palette.
    add("OffsetInsidePalette", File(Headers(info, Palette(std::vector<std::uint32_t>(256, R))), Bytes(4, 0), 14 + 40 + 16));
    // With colorsUsed 0, an 8-bit file takes a full palette of 256 entries, but only 10 are
    // present and no pixels follow.
    add("PalettePastEnd", File(Headers(info, Palette(std::vector<std::uint32_t>(10, R))), {}, 14 + 40));
  }
  // The side limit is 8192, and the pixel count must stay at most 8192 × 2048 = 16,777,216, which
  // TakesTheLargestSides reads; 4097 × 4096 is past it. INT32_MIN has no positive counterpart as a
  // row count.
  for (auto [name, width, height] : {std::tuple{"ZeroWidth", 0, 1}, std::tuple{"NegativeWidth", -1, 1},
                                     std::tuple{"ZeroHeight", 1, 0}, std::tuple{"WidthTooLarge", 8193, 1},
                                     std::tuple{"HeightTooLarge", 1, 8193}, std::tuple{"TopDownTooLarge", 1, -8193},
                                     std::tuple{"MostNegativeHeight", 1, INT32_MIN},
                                     std::tuple{"TooManyPixels", 4097, 4096}}) {
    Info info;
    info.width = width, info.height = height;
    add(name, Simple24(info));
  }
  for (auto [name, planes] : {std::pair{"NoPlanes", 0}, std::pair{"TwoPlanes", 2}}) {
    Info info;
    info.planes = planes;
    add(name, Simple24(info));
  }
  // None of these sizes is among the 12, 40, 52, 56, 108 or 124 listed for Info.
  for (auto [name, headerSize] : {std::pair{"HeaderSize16", 16u}, std::pair{"HeaderSize64", 64u},
                                  std::pair{"HeaderSize200", 200u}, std::pair{"HeaderPastEnd", 4000u}}) {
    Info info;
    info.headerSize = headerSize;
    add(name, Simple24(info));
  }
  // 64 pixel bytes are enough data for every depth here, so only the pairing of depth and
  // compression can be refused. Compression 4, 5 and 6 are JPEG, PNG and alpha bit fields in the
  // BMP format.
  for (auto [name, bits, compression] :
       {std::tuple{"Bits0", 0, 0u}, std::tuple{"Bits2", 2, 0u}, std::tuple{"Bits48", 48, 0u},
        std::tuple{"Rle8With24Bits", 24, 1u}, std::tuple{"Rle8With4Bits", 4, 1u}, std::tuple{"Rle4With8Bits", 8, 2u},
        std::tuple{"BitfieldsWith24Bits", 24, 3u}, std::tuple{"BitfieldsWith8Bits", 8, 3u},
        std::tuple{"Jpeg", 24, 4u}, std::tuple{"Png", 24, 5u}, std::tuple{"AlphaBitfields", 32, 6u}}) {
    Info info;
    info.bits = bits, info.compression = compression;
    add(name, Simple24(info, 64));
  }
  {
    Info info;
    info.headerSize = 12, info.bits = 16;
    add("CoreWith16Bits", Simple24(info));
  }
  {
    Info info;
    info.width = 2;
    // A 2-pixel 24-bit row needs 6 bytes padded to 8, and only 7 are given.
    add("PixelsOneByteShort", Simple24(info, 7));
  }
  // 0x0F0F is two separate runs of bits, 0x01FF00 shares bit 16 with 0xFF0000, all-zero masks
  // select nothing, and 0x1F0000 lies above a 16-bit pixel.
  add("MaskNotOneRun", WithMasks(16, 0x0F0F, 0x00F0, 0));
  add("MasksOverlap", WithMasks(32, 0xFF0000, 0x01FF00, 0xFF));
  add("MasksAllZero", WithMasks(16, 0, 0, 0));
  add("MaskPast16Bits", WithMasks(16, 0x1F0000, 0x07E0, 0x1F));
  {
    Info info;
    info.bits = 16, info.compression = 3;
    // Compression 3 with a 40-byte header, but the file ends where the masks belong.
    add("MasksPastEnd", File(Headers(info), {}, 14 + 40));
  }
  {
    Info info;
    info.height = -2, info.bits = 8, info.compression = 1, info.colorsUsed = 2;
    // RLE rows must run bottom-up, so a negative height is refused.
    add("RleTopDown", File(Headers(info, Palette({R, G})), Bytes{0, 1}));
  }
  // On the 4 × 2 picture: a run of 5 on a 4-wide row. After a delta of 2 right, a run of 3 passes
  // the row's end. Two end-of-lines leave no row for the next run.
  add("RleRunPastRow", Rle8({5, 1, 0, 1}));
  add("RleRunPastRowAfterDelta", Rle8({0, 2, 2, 0, 3, 1, 0, 1}));
  add("RleRunPastLastRow", Rle8({0, 0, 0, 0, 1, 1, 0, 1}));
  // The stored 5-wide row pads to 8. Three absolute runs of 3 reach x = 9, past even the padding,
  // while a run into the padding alone still reads, as RleRunIntoRowPadding shows.
  add("RleAbsolutePastRowPadding", Rle8({0, 3, 1, 1, 1, 0, 0, 3, 1, 1, 1, 0, 0, 3, 1, 1, 1, 0, 0, 1}, 5));
  // An absolute run of 4 with only 2 bytes left.
  add("RleAbsolutePastData", Rle8({0, 4, 1, 1}));
  // A delta of 5 right from x = 0 on a 4-wide row; the next stream moves 3 rows up on a picture of
  // 2.
  add("RleDeltaPastImage", Rle8({0, 2, 5, 0, 0, 1}));
  add("RleDeltaBelowImage", Rle8({0, 2, 0, 3, 0, 1}));
  // The delta's second byte is missing.
  add("RleDeltaCut", Rle8({0, 2, 1}));
  // Runs and an end of line, but no end-of-bitmap code.
  add("RleWithoutEnd", Rle8({4, 1, 0, 0, 4, 0}));
  add("RleRunCut", Rle8({4}));
  // sizeImage 100 claims more than the 4 bytes present; in the next case 2 stops before the end
  // code at bytes 2 and 3.
  add("RleSizePastData", Rle8({4, 1, 0, 1}, 4, 2, 100));
  add("RleEndPastSize", Rle8({4, 1, 0, 1}, 4, 2, 2));
  add("RealFileWithoutItsMasks", ReadDataFile("broken_no_masks.bmp"));
  return cases;
}

TEST(BmpReader, RefusesBrokenFiles) {
  for (const BrokenCase& c : BrokenCases()) {
    SCOPED_TRACE(c.name);
    BmpImage image;
    // A width preset to 99 shows that a refusal resets it to 0.
    image.width = 99;
    EXPECT_FALSE(DecodeBmp(c.file.data(), c.file.size(), &image));
    EXPECT_EQ(image.width, 0);
    EXPECT_TRUE(image.xrgb.empty());
  }
}

// A broken file is refused before any room is asked for, and a refused room
// is a refused picture; an image that held a picture is left empty.
TEST(BmpReader, AsksForRoomOnlyForAWholeFile) {
  int asked = 0;
  // Counts each request for room and refuses it.
  const BmpTarget counting{[](void* context, int, int) -> std::uint32_t* {
                             ++*static_cast<int*>(context);
                             return nullptr;
                           },
                           &asked};
  for (const BrokenCase& c : BrokenCases()) {
    SCOPED_TRACE(c.name);
    EXPECT_FALSE(DecodeBmpTo(c.file.data(), c.file.size(), counting));
    BmpImage image;
    image.xrgb.assign(16, 1);
    image.width = image.height = 4;
    EXPECT_FALSE(DecodeBmp(c.file.data(), c.file.size(), &image));
    EXPECT_TRUE(image.xrgb.empty());
    EXPECT_EQ(image.width, 0);
  }
  // No broken file reached the callback.
  EXPECT_EQ(asked, 0);
  const WrittenCase whole = TopDown24();
  // A whole file asks once, and the refused room then fails the decode.
  EXPECT_FALSE(DecodeBmpTo(whole.file.data(), whole.file.size(), counting));
  EXPECT_EQ(asked, 1);
}

TEST(BmpReader, RefusesPackedBitmapWithoutItsPixels) {
  Info info;
  info.width = 2, info.bits = 8, info.colorsUsed = 2;
  Bytes bytes = Headers(info, Palette({G, B}));
  // Only 3 of the 4 bytes of the padded 2-pixel 8-bit row.
  Append(&bytes, Bytes{1, 0, 0});
  BmpImage image;
  EXPECT_FALSE(DecodePackedBitmap(bytes.data(), bytes.size(), &image));
  // A null input of size 0 is refused too.
  EXPECT_FALSE(DecodePackedBitmap(nullptr, 0, &image));
}

// The largest sides and pixel count the reader takes still read; an RLE file
// may claim them from a few bytes, and every unwritten pixel is black.
TEST(BmpReader, TakesTheLargestSides) {
  for (auto [width, height] : {std::pair{8192, 2}, std::pair{2, 8192}, std::pair{8192, 2048}}) {
    BmpImage image;
    // The stream sets one green pixel at the bottom-left and ends; that row is the last in xrgb,
    // at index (height − 1) × width.
    Bytes file = Rle8({1, 1, 0, 1}, width, height);
    ASSERT_TRUE(DecodeBmp(file.data(), file.size(), &image));
    EXPECT_EQ(image.width, width);
    EXPECT_EQ(image.height, height);
    EXPECT_EQ(image.xrgb[static_cast<std::size_t>(height - 1) * width], G);
    EXPECT_EQ(image.xrgb[0], 0u);
  }
}

// A kilobyte of RLE that claims 32768 x 2048 pixels is refused before any
// pixel memory is taken, as are sizes just past each limit.
TEST(BmpReader, RefusesRleFilesClaimingHugeSizes) {
  for (auto [width, height] : {std::pair{32768, 2048}, std::pair{8193, 2}, std::pair{2, 8193}, std::pair{4097, 4096}}) {
    SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
    Bytes file = Rle8({1, 1, 0, 1}, width, height);
    // The file is padded with zeros to 1080 bytes, about a kilobyte.
    file.resize(1080, 0);
    BmpImage image;
    EXPECT_FALSE(DecodeBmp(file.data(), file.size(), &image));
    // A capacity of 0 shows that no pixel memory was reserved.
    EXPECT_EQ(image.xrgb.capacity(), 0u);
  }
}

// A caller's pixel budget (the fuzzer's) refuses larger pictures as the limit
// does, through either reader, and never raises the limit.
TEST(BmpReader, APixelBudgetOnlyLowersTheLimit) {
  struct Case {
    int width, height;
    std::int64_t budget;
    bool reads;
  };
  // 1024 × 1024 is exactly 1 << 20 pixels and reads, while 1025 × 1024 is over. 8192 × 128 is also
  // 1 << 20. A budget of BmpMaxPixels restores the reader's own limit, and 1 << 40 still cannot
  // let 4097 × 4096 past it.
  const Case cases[] = {{1024, 1024, 1 << 20, true},
                        {1025, 1024, 1 << 20, false},
                        {8192, 128, 1 << 20, true},
                        {1025, 1024, BmpMaxPixels, true},
                        {4097, 4096, std::int64_t{1} << 40, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height) + " within " + std::to_string(c.budget));
    Bytes file = Rle8({1, 1, 0, 1}, c.width, c.height);
    BmpImage image;
    EXPECT_EQ(DecodeBmp(file.data(), file.size(), &image, c.budget), c.reads);
    // The packed reader gets the same bytes minus the 14-byte file header.
    EXPECT_EQ(DecodePackedBitmap(file.data() + 14, file.size() - 14, &image, c.budget), c.reads);
  }
}

}  // namespace
