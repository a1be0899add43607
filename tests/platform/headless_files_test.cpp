/*
 * Checks the headless file layer behind platform/files.h. Each test gets a scratch folder as its
 * program folder, holding IMAGE/Back/Sky.bmp with six bytes, and Reset clears added files, hidden
 * names, resources and open handles. Lookups ignore case and resolve '.', '..' and doubled
 * slashes. Files added with headless::AddFile are seen before the disk, and HideFile makes a name
 * read as missing until it is added again. Handles from plat::OpenFile read, skip and seek within
 * a file, and a parameterised suite runs the same handle checks over a disk file and an added one.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/files.h"
#include "platform/headless/headless.h"
#include "tests/support/scratch_folder.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// Far above the files these tests write.
constexpr std::size_t AnySize = std::size_t{1} << 20;

// A program folder of its own on disk for each test, with one mixed-case file.
class HeadlessFilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = scratch_.path();
    std::filesystem::create_directories(dir_ / "IMAGE" / "Back");
    WriteDisk("IMAGE/Back/Sky.bmp", {1, 2, 3, 4, 5, 6});
    headless::Config config;
    config.programDir = dir_.string();  // no trailing '/'
    // Reset installs the Config, and ProgramDir then adds the trailing '/' itself.
    headless::Reset(config);
  }

  // Resetting on teardown keeps this test's program folder and added files from carrying over to
  // other tests.
  void TearDown() override { headless::Reset(); }

  void WriteDisk(const std::string& relative, const Bytes& bytes) {
    std::ofstream out(dir_ / relative, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }

  // Reads a whole file and records a test failure if it cannot. It returns what was read, which is
  // empty on failure.
  static Bytes Read(const std::string& path) {
    Bytes bytes;
    EXPECT_TRUE(plat::ReadWholeFile(path, &bytes, AnySize)) << path;
    return bytes;
  }

  // True when the path can be read as a file. Unlike Read, it records no failure.
  static bool Exists(const std::string& path) {
    Bytes bytes;
    return plat::ReadWholeFile(path, &bytes, AnySize);
  }

  const ScratchFolder scratch_;
  std::filesystem::path dir_;
};

TEST_F(HeadlessFilesTest, TheProgramFolderEndsInASlash) {
  EXPECT_EQ(plat::ProgramDir(), dir_.string() + "/");
}

TEST_F(HeadlessFilesTest, ARelativeFolderIsTakenFromTheWorkingFolder) {
  headless::Config config;
  config.programDir = "data";
  headless::Reset(config);
  // A relative folder is joined to the working folder and given a trailing '/'.
  EXPECT_EQ(plat::ProgramDir(), (std::filesystem::current_path() / "data").string() + "/");
}

TEST_F(HeadlessFilesTest, WithoutAConfiguredFolderItIsTheExecutablesOwn) {
  headless::Reset();
  // On Linux, /proc/self/exe names the running executable, and its folder is the default program
  // folder.
  const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe");
  EXPECT_EQ(plat::ProgramDir(), exe.parent_path().string() + "/");
}

TEST_F(HeadlessFilesTest, DiskFilesAreFoundWhateverTheCaseOfTheName) {
  EXPECT_EQ(Read("IMAGE/Back/Sky.bmp"), (Bytes{1, 2, 3, 4, 5, 6}));
  EXPECT_EQ(Read("image/BACK/SKY.BMP"), (Bytes{1, 2, 3, 4, 5, 6}));
  EXPECT_EQ(Read(plat::ProgramDir() + "Image/back/sky.bmp"), (Bytes{1, 2, 3, 4, 5, 6}));
  // The '.' is dropped, 'Other/..' cancels out even though Other does not exist, and '//' counts
  // as one '/'.
  EXPECT_EQ(Read("IMAGE/./Other/../Back//Sky.bmp"), (Bytes{1, 2, 3, 4, 5, 6}));
  EXPECT_FALSE(Exists("IMAGE/Back/Sea.bmp"));
  EXPECT_FALSE(Exists("IMAGE/Back"));  // a folder is not a file
}

TEST_F(HeadlessFilesTest, AnAddedFileShadowsTheDiskUnderAnySpelling) {
  // An added file matches any spelling of its name, relative or prefixed with ProgramDir. A later
  // AddFile of the same name replaces the earlier one.
  headless::AddFile("image/back/SKY.bmp", {9});
  EXPECT_EQ(Read("IMAGE/Back/Sky.bmp"), Bytes{9});
  EXPECT_EQ(Read(plat::ProgramDir() + "IMAGE/BACK/SKY.BMP"), Bytes{9});
  headless::AddFile("IMAGE/Back/Sky.bmp", {7, 7});
  EXPECT_EQ(Read("image/back/sky.bmp"), (Bytes{7, 7}));
}

TEST_F(HeadlessFilesTest, AnAddedFileNeedsNoFolderOnDisk) {
  headless::AddFile("MIDI/QUOLT1.MID", {'M', 'T', 'h', 'd'});
  EXPECT_EQ(Read("midi/quolt1.mid"), (Bytes{'M', 'T', 'h', 'd'}));
  // Absolute paths outside the program folder can be added too, and they are matched without
  // regard to case.
  headless::AddFile("/elsewhere/Abs.txt", {1});
  EXPECT_EQ(Read("/ELSEWHERE/abs.TXT"), Bytes{1});
}

TEST_F(HeadlessFilesTest, AHiddenFileReadsAsMissingUntilItIsAddedAgain) {
  // Hiding works on any spelling of the name and stops OpenFile as well as ReadWholeFile.
  headless::HideFile("IMAGE/BACK/SKY.BMP");
  EXPECT_FALSE(Exists("IMAGE/Back/Sky.bmp"));
  EXPECT_EQ(plat::OpenFile("image/back/sky.bmp"), nullptr);

  // AddFile lifts the hide, and hiding again covers the added file too.
  headless::AddFile("Image/Back/Sky.bmp", {3});
  EXPECT_EQ(Read("IMAGE/Back/Sky.bmp"), Bytes{3});
  headless::HideFile("IMAGE/Back/Sky.bmp");
  EXPECT_FALSE(Exists("IMAGE/Back/Sky.bmp"));
}

TEST_F(HeadlessFilesTest, ResetForgetsAddedAndHiddenFiles) {
  headless::AddFile("SOUND/SHOT.WAV", {1});
  headless::HideFile("IMAGE/Back/Sky.bmp");
  headless::Config config;
  // A configured folder with a trailing '/' still finds the disk file.
  config.programDir = dir_.string() + "/";
  headless::Reset(config);
  EXPECT_FALSE(Exists("SOUND/SHOT.WAV"));
  EXPECT_TRUE(Exists("IMAGE/Back/Sky.bmp"));
}

TEST_F(HeadlessFilesTest, AFailedReadLeavesNothingBehind) {
  Bytes bytes{1, 2};
  EXPECT_FALSE(plat::ReadWholeFile("nothing.bin", &bytes, AnySize));
  // A failed read empties the output vector. A null output pointer fails even for a file that
  // exists.
  EXPECT_TRUE(bytes.empty());
  EXPECT_FALSE(plat::ReadWholeFile("IMAGE/Back/Sky.bmp", nullptr, AnySize));
}

// The disk's six bytes and an added file's three are read within a limit of
// their size and refused, leaving nothing behind, one byte below it.
TEST_F(HeadlessFilesTest, AFileLargerThanItsLimitIsNotRead) {
  headless::AddFile("SOUND/SHOT.WAV", {1, 2, 3});
  struct Case {
    const char* path;
    std::size_t size;
  };
  for (const Case& c : {Case{"IMAGE/Back/Sky.bmp", 6}, Case{"SOUND/SHOT.WAV", 3}}) {
    SCOPED_TRACE(c.path);
    Bytes bytes;
    // The limit is inclusive: a file exactly the limit's size is read, and one a byte larger is
    // refused.
    EXPECT_TRUE(plat::ReadWholeFile(c.path, &bytes, c.size));
    EXPECT_EQ(bytes.size(), c.size);
    EXPECT_FALSE(plat::ReadWholeFile(c.path, &bytes, c.size - 1));
    EXPECT_TRUE(bytes.empty());
  }
}

// A handle behaves the same over the disk and over an added file.
class HeadlessFileHandleTest : public HeadlessFilesTest, public ::testing::WithParamInterface<bool> {
 protected:
  void SetUp() override {
    HeadlessFilesTest::SetUp();
    // When true, DATA.BIN is added with AddFile; when false, Data.bin is written to disk. Either
    // way the test opens it as data.BIN.
    if (GetParam()) {
      headless::AddFile("DATA.BIN", {10, 11, 12, 13, 14, 15, 16, 17});
    } else {
      WriteDisk("Data.bin", {10, 11, 12, 13, 14, 15, 16, 17});
    }
  }
};

TEST_P(HeadlessFileHandleTest, ReadsSkipsAndSeeksWithinTheFile) {
  plat::FileHandle* file = plat::OpenFile("data.BIN");
  ASSERT_NE(file, nullptr);
  EXPECT_EQ(headless::OpenFileCount(), 1);
  std::uint8_t buffer[16] = {};
  // The file holds eight bytes, 10..17, and each read moves the position on by what it returned.
  EXPECT_EQ(plat::ReadFile(file, buffer, 2), 2u);
  EXPECT_EQ(buffer[0], 10);
  EXPECT_EQ(buffer[1], 11);
  EXPECT_EQ(plat::TellFile(file), 2);

  // A skip is relative to the position: 2 + 3 = 5, so the next read starts at the byte holding 15.
  EXPECT_TRUE(plat::SkipInFile(file, 3));
  EXPECT_EQ(plat::ReadFile(file, buffer, 16), 3u);  // a short read at the end
  EXPECT_EQ(buffer[0], 15);
  EXPECT_EQ(plat::TellFile(file), 8);
  EXPECT_EQ(plat::ReadFile(file, buffer, 16), 0u);

  EXPECT_TRUE(plat::SkipInFile(file, -8));
  EXPECT_EQ(plat::TellFile(file), 0);
  // Skips that would land before 0 or past the end (0 + 9 > 8), including those at the 64-bit
  // limits, fail and leave the position at 0.
  EXPECT_FALSE(plat::SkipInFile(file, -1));
  EXPECT_FALSE(plat::SkipInFile(file, 9));
  EXPECT_FALSE(plat::SkipInFile(file, INT64_MAX));
  EXPECT_FALSE(plat::SkipInFile(file, INT64_MIN));
  EXPECT_EQ(plat::TellFile(file), 0);

  // A seek is absolute. The end, 8, is allowed, but 9 and -1 are not.
  EXPECT_TRUE(plat::SeekInFile(file, 8));
  EXPECT_FALSE(plat::SeekInFile(file, 9));
  EXPECT_FALSE(plat::SeekInFile(file, -1));
  EXPECT_TRUE(plat::SeekInFile(file, 6));
  EXPECT_EQ(plat::ReadFile(file, buffer, 1), 1u);
  EXPECT_EQ(buffer[0], 16);

  plat::CloseFile(file);
  EXPECT_EQ(headless::OpenFileCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(Sources, HeadlessFileHandleTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? std::string("Added") : std::string("Disk"); });

TEST_F(HeadlessFilesTest, AnOpenHandleKeepsReadingWhatItOpened) {
  headless::AddFile("A.BIN", {1, 2});
  plat::FileHandle* file = plat::OpenFile("a.bin");
  ASSERT_NE(file, nullptr);
  // Replacing the added file after opening it does not change what the open handle reads.
  headless::AddFile("A.BIN", {9, 9});
  std::uint8_t buffer[2] = {};
  EXPECT_EQ(plat::ReadFile(file, buffer, 2), 2u);
  EXPECT_EQ(buffer[0], 1);
  plat::CloseFile(file);
}

TEST_F(HeadlessFilesTest, HandlesRunOutWithoutHarmAndResetClosesThem) {
  headless::AddFile("A.BIN", {1});
  std::vector<plat::FileHandle*> open;
  // Opens handles until OpenFile returns null, with 1000 as a guard against an unbounded count.
  for (plat::FileHandle* file = plat::OpenFile("A.BIN"); file != nullptr; file = plat::OpenFile("A.BIN")) {
    open.push_back(file);
    ASSERT_LT(open.size(), 1000u);
  }
  EXPECT_EQ(headless::OpenFileCount(), static_cast<int>(open.size()));
  plat::CloseFile(open.back());
  // Closing one handle frees room for the next open.
  EXPECT_NE(plat::OpenFile("A.BIN"), nullptr);
  headless::Reset();
  EXPECT_EQ(headless::OpenFileCount(), 0);
}

TEST_F(HeadlessFilesTest, AMissingOrNullHandleAnswersSafely) {
  std::uint8_t buffer[4];
  // A null handle gives 0 bytes, false or -1, and closing null does nothing.
  EXPECT_EQ(plat::ReadFile(nullptr, buffer, 4), 0u);
  EXPECT_FALSE(plat::SkipInFile(nullptr, 1));
  EXPECT_FALSE(plat::SeekInFile(nullptr, 0));
  EXPECT_EQ(plat::TellFile(nullptr), -1);
  plat::CloseFile(nullptr);
}

TEST_F(HeadlessFilesTest, ResourcesAreFoundByTypeAndNameInAnyCase) {
  EXPECT_EQ(plat::FindResource("ICON", "MAIN"), nullptr);
  headless::AddResource("ICON", "MAIN", {1, 2, 3});
  headless::AddResource("BITMAP", "Title.bmp", {4});

  // Type and name both match without regard to case, and the type is returned as it was first
  // given.
  const plat::Resource* icon = plat::FindResource("icon", "Main");
  ASSERT_NE(icon, nullptr);
  EXPECT_STREQ(icon->type, "ICON");
  ASSERT_EQ(icon->size, 3u);
  EXPECT_EQ(icon->data[2], 3);
  EXPECT_NE(plat::FindResource("BITMAP", "TITLE.BMP"), nullptr);
  EXPECT_EQ(plat::FindResource("WAVE", "Title.bmp"), nullptr);
  // The name must match whole, so Title does not find Title.bmp.
  EXPECT_EQ(plat::FindResource("BITMAP", "Title"), nullptr);
  EXPECT_EQ(plat::FindResource(nullptr, "MAIN"), nullptr);

  // A newer resource of the same name wins, and the older one's data stays valid.
  headless::AddResource("ICON", "main", {8});
  // The newer resource is found first, yet the earlier pointer still reads its own data.
  EXPECT_EQ(plat::FindResource("ICON", "MAIN")->data[0], 8);
  EXPECT_EQ(icon->data[0], 1);

  headless::Reset();
  EXPECT_EQ(plat::FindResource("ICON", "MAIN"), nullptr);
}

}  // namespace
