/*
 * Checks how the engine's object table is filled and emptied by loading, creating, swapping and
 * releasing pictures, using the headless platform's in-memory files, bitmap resources and injected
 * faults. ObjectTest registers a 5 x 3 picture whose pixels each encode their own coordinates, so
 * one comparison per pixel shows both that the load worked and that nothing was shifted or
 * flipped. In every test here slots below 4 are already taken when the body starts, so the first
 * new object is 4. A failure returns object 0 and adds one error box, which each test compares
 * through ErrorBoxes.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "engine/error_messages.h"
#include "engine/ox_draw.h"
#include "platform/faults.h"
#include "platform/headless/headless.h"
#include "tests/draw/bmp_bytes.h"
#include "tests/draw/draw_fixture.h"

namespace {

// Gives each pixel a distinct colour: red rises by one per column and green by one per row from
// 0x102030. For example, (2,1) is 0x102030 + 0x020000 + 0x000100 = 0x122130; at the default 5 x 3
// size no channel carries into the next.
std::uint32_t Pattern(int x, int y) { return 0x102030u + static_cast<std::uint32_t>(x) * 0x010000u + y * 0x000100u; }

class ObjectTest : public DrawTest {
 protected:
  // The default size matches ExpectPattern's, so a caller that passes another size must pass the
  // same one to both.
  void AddPatternFile(const std::string& name, int w = 5, int h = 3) {
    headless::AddFile(name, Bitmap24(w, h, Pattern));
  }

  // Reads back every pixel and compares it with Pattern; ASSERT inside the loop stops at the first
  // wrong pixel and reports its x,y instead of printing one failure per pixel.
  void ExpectPattern(int object, int w = 5, int h = 3) {
    ASSERT_NE(DrawObjectTable[object].surface, nullptr);
    EXPECT_EQ(DrawObjectTable[object].width, w);
    EXPECT_EQ(DrawObjectTable[object].height, h);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) ASSERT_EQ(ObjectPixel(object, x, y), Pattern(x, y)) << x << "," << y;
  }

  // Counts slots by a non-empty name, not by surface, so a slot that was claimed but failed to
  // load still counts as used.
  static int UsedSlots() {
    int used = 0;
    for (const DrawObject& slot : DrawObjectTable) used += slot.name[0] != '\0';
    return used;
  }
};

TEST_F(ObjectTest, AFileLoadsIntoTheFirstFreeSlotWithTheBlackKey) {
  AddPatternFile("IMAGE/PATTERN.BMP");
  const int object = oxDraw::LoadObject("IMAGE/PATTERN.BMP", 1);
  // Slot 4 is the first free slot after the fixture's setup.
  ASSERT_EQ(object, 4);
  ExpectPattern(object);
  const DrawObject& slot = DrawObjectTable[object];
  EXPECT_STREQ(slot.name, "IMAGE/PATTERN.BMP");
  EXPECT_EQ(slot.fromPack, 0);
  EXPECT_EQ(slot.memoryKind, 2);
  // With no load key set, both the slot's key and its surface's key are 0, the black key in the
  // test's name.
  EXPECT_EQ(slot.colorKey, 0);
  EXPECT_EQ(slot.surface->colorKey, 0u);
  EXPECT_EQ(ErrorBoxes(), std::vector<std::string>{});
}

TEST_F(ObjectTest, TheSameFileTwiceTakesTwoSlots) {
  AddPatternFile("IMAGE/PATTERN.BMP");
  ASSERT_EQ(oxDraw::LoadObject("IMAGE/PATTERN.BMP", 1), 4);
  // The lower-case name still finds the file, and a name already in the table is not shared: the
  // second load claims slot 5 with its own surface.
  ASSERT_EQ(oxDraw::LoadObject("image/pattern.bmp", 1), 5);
  EXPECT_NE(DrawObjectTable[4].surface, DrawObjectTable[5].surface);
  ExpectPattern(5);
}

// Resources hold the bitmap without its file header; the file comes first.
TEST_F(ObjectTest, ABitmapResourceStandsInForAMissingFile) {
  // The full file; its first 14 bytes are the BMP file header, which the headerless resource below
  // leaves out.
  bmpbytes::Bytes file = Bitmap24(5, 3, Pattern);
  headless::AddResource("BITMAP", "PATTERN", bmpbytes::Bytes(file.begin() + 14, file.end()));
  ASSERT_EQ(oxDraw::LoadObject("PATTERN", 1), 4);
  ExpectPattern(4);

  // A resource that keeps the file header loads as well, so the loader accepts both forms.
  headless::AddResource("BITMAP", "WHOLE", file);
  ASSERT_EQ(oxDraw::LoadObject("WHOLE", 1), 5);
  ExpectPattern(5);

  // Once a file of the same name exists it is chosen over the resource: the 2 x 2 green picture is
  // loaded, not the 5 x 3 pattern.
  headless::AddFile("PATTERN", SolidBitmap(2, 2, 0x00FF00));
  ASSERT_EQ(oxDraw::LoadObject("PATTERN", 1), 6);
  EXPECT_EQ(DrawObjectTable[6].width, 2);
  EXPECT_EQ(ObjectPixel(6, 1, 1), 0x00FF00u);
  EXPECT_EQ(ErrorBoxes(), std::vector<std::string>{});
}

TEST_F(ObjectTest, NamesOfThirtyCharactersLoadAndLongerOnesAreRefusedBeforeASlotIsTaken) {
  const std::string thirty(30, 'A');
  AddPatternFile(thirty);
  // Thirty characters is the longest name accepted.
  EXPECT_EQ(oxDraw::LoadObject(thirty.c_str(), 1), 4);
  const std::string thirtyOne(31, 'A');
  AddPatternFile(thirtyOne);
  // The 31-character name is refused although its file exists, and SwapObject refuses it the same
  // way without touching slot 4.
  EXPECT_EQ(oxDraw::LoadObject(thirtyOne.c_str(), 1), 0);
  EXPECT_EQ(oxDraw::SwapObject(thirtyOne.c_str(), 4, 1), 0);
  EXPECT_EQ(ErrorBoxes(), (std::vector<std::string>{ErrorBox(err::OpLoadObject, err::NameTooLong),
                                                       ErrorBox(err::OpSwapObject, err::NameTooLong)}));
  // Five used slots, 0 to 3 plus 4: neither refused call claimed a slot.
  EXPECT_EQ(UsedSlots(), 5);
  ExpectPattern(4);
}

TEST_F(ObjectTest, FourHundredNinetySixObjectsFillTheTable) {
  AddPatternFile("IMAGE/PATTERN.BMP");
  // Slots 4 to 499 take the 496 objects, so the table holds 500 slots in all.
  for (int i = 0; i < 496; ++i) ASSERT_EQ(oxDraw::CreateObject(1, 1, 1), 4 + i);
  // With every slot taken, loading and creating each return 0 and add a TooManyObjects box.
  EXPECT_EQ(oxDraw::LoadObject("IMAGE/PATTERN.BMP", 1), 0);
  EXPECT_EQ(oxDraw::CreateObject(1, 1, 1), 0);
  EXPECT_EQ(ErrorBoxes(), (std::vector<std::string>{ErrorBox(err::OpLoadObject, err::TooManyObjects),
                                                       ErrorBox(err::OpCreateObject, err::TooManyObjects)}));
  // A released slot is the next one taken.
  oxDraw::ReleaseObject(200);
  // Release empties both the name and the surface, which is what lets the next load claim slot
  // 200.
  EXPECT_EQ(DrawObjectTable[200].name[0], '\0');
  EXPECT_EQ(DrawObjectTable[200].surface, nullptr);
  EXPECT_EQ(oxDraw::LoadObject("IMAGE/PATTERN.BMP", 1), 200);
}

// One row of the load-failure table: which inputs exist, which platform step is forced to fail,
// and whether the load must succeed.
struct LoadFault {
  const char* name;
  plat::Fault fault;  // Count: no fault, the file is just missing or broken
  bool addFile;
  // The file is one byte short of the pattern file.
  bool brokenFile;
  bool addResource;
  bool loads;         // from the resource when the file fails
};

// The two rows with loads set show a truncated or unopenable file falling back to a resource of
// the same name; the three Resource rows fail the resource's own decode, copy or surface step and
// end with the box.
const LoadFault LoadFaults[] = {
    {"Missing", plat::Fault::Count, false, false, false, false},
    {"Truncated", plat::Fault::Count, true, true, false, false},
    {"FileOpen", plat::Fault::FileOpen, true, false, false, false},
    {"ImageDecode", plat::Fault::ImageDecode, true, false, false, false},
    {"ImageCopy", plat::Fault::ImageCopy, true, false, false, false},
    {"SurfaceCreate", plat::Fault::SurfaceCreate, true, false, false, false},
    {"TruncatedThenResource", plat::Fault::Count, true, true, true, true},
    {"FileOpenThenResource", plat::Fault::FileOpen, true, false, true, true},
    {"ResourceDecode", plat::Fault::ImageDecode, false, false, true, false},
    {"ResourceCopy", plat::Fault::ImageCopy, false, false, true, false},
    {"ResourceSurface", plat::Fault::SurfaceCreate, false, false, true, false},
};

class LoadFaultTest : public ObjectTest, public ::testing::WithParamInterface<LoadFault> {};

// A picture that cannot be read, decoded, made into a surface or copied into
// it is a failed load: the box, object 0, the slot kept with its name and no
// surface. The draws of object 0 show the engine's black (transparent) buffer.
TEST_P(LoadFaultTest, FailsWithTheBoxOrFallsBackToTheResource) {
  const LoadFault& c = GetParam();
  bmpbytes::Bytes file = Bitmap24(5, 3, Pattern);
  // Dropping the last byte leaves the pixel data one byte shorter than the header declares.
  if (c.addFile) headless::AddFile("IMAGE/P.BMP", c.brokenFile ? bmpbytes::Bytes(file.begin(), file.end() - 1) : file);
  // The resource shares the file's name and lacks the 14-byte file header.
  if (c.addResource) headless::AddResource("BITMAP", "IMAGE/P.BMP", bmpbytes::Bytes(file.begin() + 14, file.end()));
  // Count arms no fault; the failure, if any, comes from the inputs alone.
  if (c.fault != plat::Fault::Count) headless::FailAt(c.fault);
  const int object = oxDraw::LoadObject("IMAGE/P.BMP", 1);
  if (c.loads) {
    EXPECT_EQ(object, 4);
    ExpectPattern(4);
    EXPECT_EQ(ErrorBoxes(), std::vector<std::string>{});
    return;
  }
  EXPECT_EQ(object, 0);
  EXPECT_EQ(ErrorBoxes(), std::vector<std::string>{ErrorBox(err::OpLoadObject, err::CannotReadBmp)});
  // A failed load still claims slot 4: the name is kept and the surface is null.
  EXPECT_STREQ(DrawObjectTable[4].name, "IMAGE/P.BMP");
  EXPECT_EQ(DrawObjectTable[4].surface, nullptr);

  oxDraw::SetClipRect(0, 0, layout::W, layout::H);
  oxDraw::ClearScreen();
  oxDraw::Blt(0, 0, object, 0, 0, 5, 3);
  // Blitting object 0 leaves no ink on the cleared screen.
  EXPECT_EQ(InkIn(0, 0, 5, 3), 0);
  // The next load goes on past the claimed slot.
  AddPatternFile("IMAGE/Q.BMP");
  // Slot 4 stays claimed after the failure, so the next load takes slot 5.
  EXPECT_EQ(oxDraw::LoadObject("IMAGE/Q.BMP", 1), 5);
}

INSTANTIATE_TEST_SUITE_P(Cases, LoadFaultTest, ::testing::ValuesIn(LoadFaults),
                         [](const auto& info) { return std::string(info.param.name); });

// On a 16-bit display a colour is cut to 5-6-5 bits; what becomes 0 is black,
// and so transparent.
TEST_F(ObjectTest, NearBlackTurnsTransparentOnA16BitDisplay) {
  config_.desktopDepth = 16;
  ASSERT_EQ(StartScreen(), 1);
  const std::uint32_t colours[4] = {0x070307, 0x080408, 0x000000, 0xFFFFFF};
  headless::AddFile("IMAGE/DARK.BMP", Bitmap24(4, 1, [&](int x, int) { return colours[x]; }));
  const int object = oxDraw::LoadObject("IMAGE/DARK.BMP", 1);
  ASSERT_NE(object, 0);
  const Surface* s = DrawObjectTable[object].surface;
  // 0x070307 has red 7, green 3, blue 7; keeping the top 5, 6 and 5 bits gives 7>>3 = 0, 3>>2 = 0,
  // 7>>3 = 0, so the pixel is 0, the key.
  EXPECT_EQ(s->pixels16[0], 0);
  // 0x080408 gives 8>>3 = 1, 4>>2 = 1, 8>>3 = 1, packed as 1<<11 | 1<<5 | 1.
  EXPECT_EQ(s->pixels16[1], (1 << 11) | (1 << 5) | 1);
  EXPECT_EQ(s->pixels16[3], 0xFFFF);

  // An opaque grey background first, so the pixels Blt leaves out can be told apart from black
  // ones it draws.
  const int grey = MakeObject(4, 1, 0x808080);
  oxDraw::SetClipRect(0, 0, layout::W, layout::H);
  oxDraw::BltOpaque(0, 0, grey, 0, 0, 4, 1);
  oxDraw::Blt(0, 0, object, 0, 0, 4, 1);
  // Pixels 0 and 2 became 0 and are left out, so the grey shows; pixel 1 is drawn although it is
  // almost as dark.
  EXPECT_EQ(RawBackPixel(0, 0), oxDraw::PixelFromRgb(0x808080));
  EXPECT_EQ(RawBackPixel(1, 0), (1u << 11) | (1u << 5) | 1u);
  EXPECT_EQ(RawBackPixel(2, 0), oxDraw::PixelFromRgb(0x808080));
  EXPECT_EQ(RawBackPixel(3, 0), 0xFFFFu);
}

TEST_F(ObjectTest, SwapObjectReloadsAnObjectInPlace) {
  AddPatternFile("IMAGE/PATTERN.BMP");
  headless::AddFile("IMAGE/GREEN.BMP", SolidBitmap(2, 2, 0x00FF00));
  ASSERT_EQ(oxDraw::LoadObject("IMAGE/PATTERN.BMP", 1), 4);
  // A successful swap returns 1 and renames the slot to the new file.
  EXPECT_EQ(oxDraw::SwapObject("IMAGE/GREEN.BMP", 4, 1), 1);
  EXPECT_STREQ(DrawObjectTable[4].name, "IMAGE/GREEN.BMP");
  EXPECT_EQ(DrawObjectTable[4].width, 2);
  EXPECT_EQ(ObjectPixel(4, 1, 1), 0x00FF00u);
  // Its own name again: the name is copied before the slot is rewritten.
  EXPECT_EQ(oxDraw::SwapObject(DrawObjectTable[4].name, 4, 1), 1);
  EXPECT_STREQ(DrawObjectTable[4].name, "IMAGE/GREEN.BMP");

  // A failed swap returns 0 and keeps the slot but drops its surface.
  EXPECT_EQ(oxDraw::SwapObject("IMAGE/NONE.BMP", 4, 1), 0);
  EXPECT_EQ(DrawObjectTable[4].surface, nullptr);
  // Slot numbers outside the table return 0 without a box; only the missing-file swap added one.
  EXPECT_EQ(oxDraw::SwapObject("IMAGE/GREEN.BMP", 500, 1), 0);
  EXPECT_EQ(oxDraw::SwapObject("IMAGE/GREEN.BMP", -1, 1), 0);
  EXPECT_EQ(ErrorBoxes(), std::vector<std::string>{ErrorBox(err::OpSwapObject, err::CannotReadBmp)});
}

// A slot keeps its pixel memory from one picture to the next. A picture that
// leaves pixels unwritten (an RLE delta) shows them black, and a blank object
// made in a slot that held a picture is black, on either screen depth.
class KeptStorageTest : public ObjectTest, public ::testing::WithParamInterface<int> {};

TEST_P(KeptStorageTest, PixelsThatNothingWritesAreBlackInAReusedSlot) {
  config_.desktopDepth = GetParam();
  ASSERT_EQ(StartScreen(), 1);
  headless::AddFile("IMAGE/WHITE.BMP", SolidBitmap(8, 8, 0xFFFFFF));
  // 4 x 2, RLE8, palette {black, green}: row 0 (bottom) two green pixels,
  // then a delta to the end; the rest is never written.
  bmpbytes::Info info;
  info.width = 4, info.height = 2, info.bits = 8, info.compression = 1, info.colorsUsed = 2;
  bmpbytes::Bytes headers = bmpbytes::InfoHeader(info);
  bmpbytes::Append(&headers, bmpbytes::Palette({0x000000, 0x00FF00}));
  headless::AddFile("IMAGE/SPARSE.BMP", bmpbytes::File(headers, bmpbytes::Bytes{2, 1, 0, 1}));

  // Slot 4 first holds an all-white 8 x 8 picture, so a pixel kept from it would read as white.
  ASSERT_EQ(oxDraw::LoadObject("IMAGE/WHITE.BMP", 1), 4);
  ASSERT_EQ(oxDraw::SwapObject("IMAGE/SPARSE.BMP", 4, 1), 1);
  // BMP rows run bottom-up, so the file's first row is y = 1 here; green is compared as the
  // screen's format keeps it.
  EXPECT_EQ(ObjectPixel(4, 0, 1), oxDraw::RgbFromPixel(oxDraw::PixelFromRgb(0x00FF00)));
  EXPECT_EQ(ObjectPixel(4, 1, 1), oxDraw::RgbFromPixel(oxDraw::PixelFromRgb(0x00FF00)));
  for (auto [x, y] : {std::pair{2, 1}, std::pair{3, 1}, std::pair{0, 0}, std::pair{3, 0}})
    EXPECT_EQ(ObjectPixel(4, x, y), 0u) << x << "," << y;

  // Reload white, release, then create: release frees slot 4, so CreateObject takes it, and all 64
  // pixels must read 0.
  ASSERT_EQ(oxDraw::SwapObject("IMAGE/WHITE.BMP", 4, 1), 1);
  oxDraw::ReleaseObject(4);
  ASSERT_EQ(oxDraw::CreateObject(8, 8, 1), 4);
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x) ASSERT_EQ(ObjectPixel(4, x, y), 0u) << x << "," << y;
}

INSTANTIATE_TEST_SUITE_P(Depths, KeptStorageTest, ::testing::Values(32, 16));

TEST_F(ObjectTest, CreateObjectMakesABlankKeyedObjectNamedStar) {
  const int object = oxDraw::CreateObject(7, 9, 1);
  ASSERT_EQ(object, 4);
  // Created objects are named "*" rather than after a file.
  EXPECT_STREQ(DrawObjectTable[object].name, "*");
  EXPECT_EQ(DrawObjectTable[object].width, 7);
  EXPECT_EQ(DrawObjectTable[object].height, 9);
  EXPECT_EQ(DrawObjectTable[object].surface->width, 7);
  EXPECT_EQ(DrawObjectTable[object].surface->hasColorKey, 1);

  // Three failures: an injected surface failure, a zero width, and a side one past MaxSurfaceSide;
  // each adds the same CannotCreateSprite box.
  headless::FailAt(plat::Fault::SurfaceCreate);
  EXPECT_EQ(oxDraw::CreateObject(7, 9, 1), 0);
  EXPECT_EQ(oxDraw::CreateObject(0, 9, 1), 0);
  EXPECT_EQ(oxDraw::CreateObject(MaxSurfaceSide + 1, 1, 1), 0);
  EXPECT_EQ(ErrorBoxes(), std::vector<std::string>(3, ErrorBox(err::OpCreateObject, err::CannotCreateSprite)));
  // The injected failure still claimed slot 5 with the name "*" and no surface.
  EXPECT_STREQ(DrawObjectTable[5].name, "*");
  EXPECT_EQ(DrawObjectTable[5].surface, nullptr);
}

TEST_F(ObjectTest, ReleaseObjectIgnoresNumbersOutsideTheTableAndEmptySlots) {
  oxDraw::ReleaseObject(-1);
  oxDraw::ReleaseObject(500);
  // 300 lies inside the table but names an empty slot.
  oxDraw::ReleaseObject(300);
  // The missing file claims slot 4 and returns 0.
  ASSERT_EQ(oxDraw::LoadObject("IMAGE/NONE.BMP", 1), 0);
  oxDraw::ReleaseObject(4);  // claimed without a surface: it stays claimed
  EXPECT_STREQ(DrawObjectTable[4].name, "IMAGE/NONE.BMP");
}

// The load key can be changed; its pixel value is what the blit leaves out.
TEST_F(ObjectTest, TheLoadColorKeyChoosesTheTransparentColour) {
  headless::AddFile("IMAGE/KEY.BMP", Bitmap24(2, 1, [](int x, int) { return x == 0 ? 0xFF00FFu : 0x000000u; }));
  // The load key is global, so it is set just for this load and put back to 0 at once, before any
  // assertion can end the test.
  oxDraw::SetLoadColorKey(Rgb(255, 0, 255));
  const int object = oxDraw::LoadObject("IMAGE/KEY.BMP", 1);
  oxDraw::SetLoadColorKey(0);
  ASSERT_NE(object, 0);
  EXPECT_EQ(DrawObjectTable[object].colorKey, Rgb(255, 0, 255));
  const int white = MakeObject(2, 1, 0xFFFFFF);
  oxDraw::SetClipRect(0, 0, layout::W, layout::H);
  oxDraw::BltOpaque(0, 0, white, 0, 0, 2, 1);
  oxDraw::Blt(0, 0, object, 0, 0, 2, 1);
  // Pixel 0 is magenta, the key, so the white underneath stays; pixel 1 is black, no longer the
  // key, and is drawn.
  EXPECT_EQ(BackPixel(0, 0), 0xFFFFFFu);
  EXPECT_EQ(BackPixel(1, 0), 0x000000u);
}

// A file of a kilobyte that claims 32768 x 2048 pixels is no picture: the
// box, object 0, and no surface made for it.
TEST_F(ObjectTest, AnRleFileClaimingAHugeSizeIsRefusedWithTheBox) {
  bmpbytes::Info info;
  // The header claims 32768 x 2048 = 67,108,864 pixels at 8 bits, while the file below is padded
  // to only 1080 bytes.
  info.width = 32768, info.height = 2048, info.bits = 8, info.compression = 1, info.colorsUsed = 2;
  bmpbytes::Bytes headers = bmpbytes::InfoHeader(info);
  bmpbytes::Append(&headers, bmpbytes::Palette({0x00FF00, 0xFFFFFF}));
  bmpbytes::Bytes file = bmpbytes::File(headers, {1, 1, 0, 1});
  file.resize(1080, 0);
  headless::AddFile("IMAGE/HUGE.BMP", file);
  EXPECT_EQ(oxDraw::LoadObject("IMAGE/HUGE.BMP", 1), 0);
  // The refused load leaves slot 4 without a surface.
  EXPECT_EQ(DrawObjectTable[4].surface, nullptr);
  EXPECT_EQ(ErrorBoxes(), std::vector<std::string>{ErrorBox(err::OpLoadObject, err::CannotReadBmp)});
}

}  // namespace
