/*
 * Tests oxDraw::SwapPack, which finds a named image in a pack file and loads it into a draw
 * object, using packs built in memory and served by the headless platform. Pack writes each entry
 * as a little-endian 16-bit width and height, then the NUL-terminated name, then width x height
 * 16-bit X1R5G5B5 pixels, with nothing before or between entries, so a lookup must walk the
 * entries in order. Every test runs at desktop depths 32 and 16. SetUp opens a screen, points
 * PackFilePath at IMAGES.PAK and clears the log; the helpers read surface pixels back and count
 * the objects in use. A table of broken forms checks each failure's message and confirms that no
 * object is left behind.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/app_frame.h"
#include "engine//error_messages.h"
#include "engine/ox_draw.h"
#include "engine/ox_system.h"
#include "layouts/layout.h"
#include "platform/faults.h"
#include "platform/files.h"
#include "platform/headless/headless.h"
#include "tests/support/error_boxes.h"

namespace {

struct Entry {
  std::string name;
  int width;
  int height;
  std::vector<std::uint16_t> pixels;  // X1R5G5B5, rows from the top
};

// Width and height keep only their low 16 bits. For example, width 4 and height 2 become the bytes
// 4, 0, 2, 0, followed by the name's bytes and a 0.
std::vector<std::uint8_t> Pack(const std::vector<Entry>& entries) {
  std::vector<std::uint8_t> out;
  for (const Entry& e : entries) {
    out.insert(out.end(), {static_cast<std::uint8_t>(e.width), static_cast<std::uint8_t>(e.width >> 8),
                           static_cast<std::uint8_t>(e.height), static_cast<std::uint8_t>(e.height >> 8)});
    out.insert(out.end(), e.name.begin(), e.name.end());
    out.push_back(0);
    // Each pixel is written low byte first.
    for (std::uint16_t p : e.pixels) out.insert(out.end(), {static_cast<std::uint8_t>(p), static_cast<std::uint8_t>(p >> 8)});
  }
  return out;
}

// Pure red, green, blue, black, white, and one level of each channel.
const std::vector<std::uint16_t> Sample = {0x7C00, 0x03E0, 0x001F, 0x0000, 0x7FFF, 0x8421};

// FIRST is 4 x 2 with all eight pixels equal. THIRD is Sample laid out in row order, 3 wide and 2
// high.
const std::vector<Entry> ThreeEntries = {
    {"FIRST", 4, 2, std::vector<std::uint16_t>(8, 0x1234)},
    {"SECOND", 1, 1, {0x7FFF}},
    {"THIRD", 3, 2, Sample},
};

class PackTest : public ::testing::TestWithParam<int> {
 protected:
  void SetUp() override {
    headless::Config config;
    // The parameter, 32 or 16, sets the pixel format of the surfaces that SwapPack fills.
    config.desktopDepth = GetParam();
    headless::Reset(config);
    oxSystem::InitGlobals();
    SetWindowModeFromLayout();
    ASSERT_EQ(oxDraw::Screen(layout::W, layout::H, 1), 1);
    PackFilePath = plat::ProgramDir() + "IMAGES.PAK";
    headless::AddFile("IMAGES.PAK", Pack(ThreeEntries));
    // Clears the log so each test sees only the entries made by its own calls.
    headless::ClearLog();
  }

  void TearDown() override {
    oxDraw::Release();
    PackFilePath.clear();
  }

  static std::string PackError(const char* message) { return std::string("oxDraw::SwapPack : ") + message; }

  // The pixel a surface of the screen's format holds for an X1R5G5B5 value.
  static std::uint32_t Expected(std::uint16_t p) {
    // Splits out the three 5-bit channels and places them for the screen's format. At 16 bits, red
    // goes to bits 11-15, green to bits 6-10 (leaving bit 5 at 0), and blue to bits 0-4. At 32
    // bits, each channel goes to the top of its own byte. Example: 0x7C00 gives r = 31, which
    // becomes 0xF800 or 0xF80000.
    const std::uint32_t r = (p >> 10) & 31, g = (p >> 5) & 31, b = p & 31;
    return GetParam() == 16 ? (r << 11) | (g << 6) | b : (r << 19) | (g << 11) | (b << 3);
  }

  static std::uint32_t PixelAt(int object, int x, int y) {
    const Surface* s = DrawObjectTable[object].surface;
    // Reads whichever pixel buffer the surface has. pitch is used as a count of pixels, not bytes.
    return s->pixels16 != nullptr ? s->pixels16[y * s->pitch + x] : s->pixels32[y * s->pitch + x];
  }

  // Counts slots from FirstLoadedObject upward that hold a surface or a name, so a slot left with
  // only a name still counts as used.
  static int ObjectsInUse() {
    int n = 0;
    for (int object = FirstLoadedObject; object < DrawObjectCount; ++object) {
      if (DrawObjectTable[object].surface != nullptr || DrawObjectTable[object].name[0] != '\0') ++n;
    }
    return n;
  }
};

TEST_P(PackTest, TheThirdEntryLoadsToTheRightPixels) {
  // With slot 4 free, the image is loaded there and SwapPack returns 4.
  const int object = oxDraw::SwapPack("THIRD", 4, 1);
  ASSERT_EQ(object, 4);
  EXPECT_TRUE(ErrorTexts().empty());
  const DrawObject& slot = DrawObjectTable[object];
  EXPECT_STREQ(slot.name, "THIRD");
  EXPECT_EQ(slot.fromPack, 1);
  EXPECT_EQ(slot.memoryKind, 2);
  EXPECT_EQ(slot.width, 3);
  EXPECT_EQ(slot.height, 2);
  EXPECT_EQ(slot.colorKey, 0);
  // Checks all six pixels in row order: index i is column i % 3, row i / 3.
  for (int i = 0; i < 6; ++i) EXPECT_EQ(PixelAt(object, i % 3, i / 3), Expected(Sample[i])) << i;
  EXPECT_EQ(PixelAt(object, 0, 0), GetParam() == 16 ? 0xF800u : 0xF80000u);
  EXPECT_EQ(ObjectsInUse(), 1);  // the scratch object is gone again
}

// FIRST is the first entry in the pack; its pixel at (3, 1) is the last of its eight.
TEST_P(PackTest, AnEarlierEntryIsFoundFirst) {
  ASSERT_EQ(oxDraw::SwapPack("FIRST", 4, 1), 4);
  EXPECT_EQ(DrawObjectTable[4].width, 4);
  EXPECT_EQ(PixelAt(4, 3, 1), Expected(0x1234));
}

TEST_P(PackTest, ARequestInLowerCaseFindsTheUpperCaseEntry) {
  // A lower-case request still finds the entry, and the slot keeps the entry's stored upper-case
  // name.
  ASSERT_EQ(oxDraw::SwapPack("second", 4, 1), 4);
  EXPECT_STREQ(DrawObjectTable[4].name, "SECOND");
}

TEST_P(PackTest, TheObjectIsReplacedInTheLowestFreeSlot) {
  // Plain objects take slots 4 and 5, so the image can only go into slot 5, the one it was asked
  // to replace.
  ASSERT_EQ(oxDraw::CreateObject(8, 8, 2), 4);
  ASSERT_EQ(oxDraw::CreateObject(8, 8, 2), 5);
  EXPECT_EQ(oxDraw::SwapPack("SECOND", 5, 1), 5);
  EXPECT_EQ(DrawObjectTable[5].width, 1);
  // With a lower slot free the image moves there, and the given slot stays empty.
  oxDraw::ReleaseObject(4);
  EXPECT_EQ(oxDraw::SwapPack("THIRD", 5, 1), 4);
  EXPECT_STREQ(DrawObjectTable[4].name, "THIRD");
  EXPECT_EQ(DrawObjectTable[5].surface, nullptr);
  EXPECT_STREQ(DrawObjectTable[5].name, "");
}

// Restoring reloads pack images from the pack file as it is at that moment. The file is swapped
// for an all-blue THIRD, so the restored pixel is blue.
TEST_P(PackTest, AnImageFromThePackComesBackAfterALostDisplay) {
  ASSERT_EQ(oxDraw::SwapPack("third", 4, 1), 4);
  oxDraw::OnSurfacesLost();
  headless::AddFile("IMAGES.PAK", Pack({{"THIRD", 3, 2, std::vector<std::uint16_t>(6, 0x001F)}}));
  oxDraw::RestoreSurfaces();
  ASSERT_NE(DrawObjectTable[4].surface, nullptr);
  EXPECT_EQ(DrawObjectTable[4].fromPack, 1);
  EXPECT_EQ(PixelAt(4, 2, 1), Expected(0x001F));
}

// One failure case: the pack to install, the name to request, and whether the lookup got far
// enough to release the target object. It also holds the expected message and the operation that
// reports it, an optional fault injected at its nth occurrence, and the path to set as
// PackFilePath.
struct Broken {
  const char* what;
  std::vector<std::uint8_t> pack;  // empty: the three entries
  const char* request;
  bool found;                      // the entry was found, so the given object was released
  const char* message;             // null: fails without a box
  // Fault::Count means no fault is injected.
  plat::Fault fault = plat::Fault::Count;
  int nth = 1;
  const char* path = "IMAGES.PAK";
  const char* operation = "oxDraw::SwapPack";
};

std::vector<Broken> BrokenForms() {
  const auto good = Pack(ThreeEntries);
  // cut(n) keeps the first n bytes of the good pack. FIRST takes 4 header bytes and then 6 bytes
  // of name and NUL, so cut(2) ends inside the size, cut(8) ends inside the name, and cut(20) ends
  // inside FIRST's 16 pixel bytes while the lookup is skipping past them towards SECOND.
  auto cut = [&](std::size_t n) { return std::vector<std::uint8_t>(good.begin(), good.begin() + n); };
  auto third = Pack({ThreeEntries[2]});
  // THIRD on its own, minus its last byte, so its final pixel is incomplete.
  third.resize(third.size() - 1);
  // A 1 x 1 entry whose name is 128 'A's, followed by the NUL and its one pixel.
  std::vector<std::uint8_t> longName = {1, 0, 1, 0};
  longName.insert(longName.end(), 128, 'A');
  longName.insert(longName.end(), {0, 0, 0});
  return {
      {"a name that is not there reads to the end", {}, "FOURTH", false, err::CannotReadBmp},
      {"an entry stored in lower case is never found", Pack({{"lower", 1, 1, {1}}}), "lower", false,
       err::CannotReadBmp},
      {"no pack path", {}, "THIRD", false, err::NoPackFile, plat::Fault::Count, 1, ""},
      {"missing pack", {}, "THIRD", false, err::NoPackFile, plat::Fault::Count, 1, "NONE.PAK"},
      {"pack cannot be opened", {}, "THIRD", false, err::NoPackFile, plat::Fault::FileOpen},
      {"size cut short", cut(2), "FIRST", false, err::CannotReadBmp},
      {"name without its NUL", cut(8), "FIRST", false, err::CannotReadBmp},
      {"entry name of 128 characters", longName, "A", false, err::CannotReadBmp},
      {"pixels of a skipped entry cut short", cut(20), "SECOND", false, err::CannotReadBmp},
      {"seek fails", {}, "THIRD", false, err::CannotReadBmp, plat::Fault::FileSeek, 2},
      {"requested name of 31 characters", {}, "ABCDEFGHIJABCDEFGHIJABCDEFGHIJA", false, err::NameTooLong},
      {"pixels of the wanted entry cut short", third, "THIRD", false, err::CannotReadBmp},
      {"an entry of no width", Pack({{"EMPTY", 0, 5, {}}}), "EMPTY", true, err::CannotCreateSprite,
       plat::Fault::Count, 1, "IMAGES.PAK", "oxDraw::CreateObject"},
      {"target surface cannot be made", {}, "THIRD", true, err::CannotCreateSprite, plat::Fault::SurfaceCreate, 1,
       "IMAGES.PAK", "oxDraw::CreateObject"},
      {"scratch surface cannot be made", {}, "THIRD", true, err::CannotCreateSprite, plat::Fault::SurfaceCreate, 2,
       "IMAGES.PAK", "oxDraw::CreateObject"},
      {"scratch surface cannot be locked", {}, "THIRD", true, nullptr, plat::Fault::SurfaceLock},
  };
}

TEST_P(PackTest, EveryBrokenFormFailsWithItsMessageAndLeaksNothing) {
  for (const Broken& row : BrokenForms()) {
    SCOPED_TRACE(row.what);
    // Runs TearDown and SetUp by hand so each row starts from a fresh platform, screen and pack.
    TearDown();
    SetUp();
    // A 2 x 2 object in slot 4 is the target that SwapPack is asked to replace.
    ASSERT_EQ(oxDraw::CreateObject(2, 2, 2), 4);
    if (!row.pack.empty()) headless::AddFile("IMAGES.PAK", row.pack);
    // An empty path in the row leaves PackFilePath empty. Any other path is joined to the program
    // directory, so NONE.PAK names a file that was never added.
    PackFilePath = row.path[0] == '\0' ? "" : plat::ProgramDir() + row.path;
    // The fault hits only the nth matching operation. For example, the second SurfaceCreate is the
    // scratch surface made after the target.
    if (row.fault != plat::Fault::Count) headless::FailAt(row.fault, row.nth);

    // Every broken form makes SwapPack return 0.
    EXPECT_EQ(oxDraw::SwapPack(row.request, 4, 1), 0);
    if (row.message == nullptr) {
      EXPECT_TRUE(ErrorTexts().empty());
    } else {
      EXPECT_EQ(ErrorTexts(), (std::vector<std::string>{std::string(row.operation) + " : " + row.message}));
    }
    // Before the entry is found nothing is touched; after it the given
    // object is gone and nothing made along the way survives.
    EXPECT_EQ(DrawObjectTable[4].surface != nullptr, !row.found);
    // If the entry was not found, slot 4 is the only object in use. If it was found, nothing is in
    // use, so the scratch object and any new target were released as well.
    EXPECT_EQ(ObjectsInUse(), row.found ? 0 : 1);
  }
}

// Slots -1 and DrawObjectCount fall outside the table. Both return 0 with no message and load
// nothing.
TEST_P(PackTest, ObjectsOutsideTheTableAreRefusedQuietly) {
  EXPECT_EQ(oxDraw::SwapPack("THIRD", -1, 1), 0);
  EXPECT_EQ(oxDraw::SwapPack("THIRD", DrawObjectCount, 1), 0);
  EXPECT_TRUE(ErrorTexts().empty());
  EXPECT_EQ(ObjectsInUse(), 0);
}

// Names the two instances Depth32 and Depth16.
INSTANTIATE_TEST_SUITE_P(Depth, PackTest, testing::Values(32, 16), [](const auto& info) {
  return "Depth" + std::to_string(info.param);
});

}  // namespace
