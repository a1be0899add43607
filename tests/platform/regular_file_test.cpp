#include "platform/common/regular_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/support/scratch_folder.h"
#include "tools/alloc_counter/alloc_counter.h"

namespace {

class RegularFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = scratch_.path();
    std::filesystem::create_directories(dir_ / "folder");
    std::ofstream(dir_ / "plain") << "four";
    std::filesystem::create_symlink(dir_ / "plain", dir_ / "link");
    ASSERT_EQ(::mkfifo((dir_ / "fifo").c_str(), 0600), 0);
    std::filesystem::create_symlink("/dev/null", dir_ / "device");
  }

  std::string Path(const char* name) const { return (dir_ / name).string(); }

  const ScratchFolder scratch_;
  std::filesystem::path dir_;
};

TEST_F(RegularFileTest, OnlyRegularFilesOpen) {
  struct Case {
    const char* name;
    bool opens;
  };
  // A FIFO without a writer would block a plain open for good; here it is
  // refused at once, like the folder, the device and a missing file.
  const Case cases[] = {{"plain", true}, {"link", true}, {"fifo", false},
                        {"folder", false}, {"device", false}, {"missing", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(plat::IsRegularFile(Path(c.name)), c.opens);
    std::int64_t size = -1;
    std::FILE* file = plat::OpenRegularFile(Path(c.name), &size);
    EXPECT_EQ(file != nullptr, c.opens);
    if (file == nullptr) continue;
    EXPECT_EQ(size, 4);
    char text[8] = {};
    EXPECT_EQ(std::fread(text, 1, sizeof text, file), 4u);
    EXPECT_STREQ(text, "four");
    std::fclose(file);
  }
}

// A file is read whole up to the limit its caller gives; one byte more, or a
// 64 GiB file that holds nothing (a sparse one), is refused before any memory
// is taken for it, and so is a file whose memory cannot be had.
TEST_F(RegularFileTest, AFileIsReadWholeOnlyWithinItsLimitAndItsMemory) {
  std::ofstream(dir_ / "huge").close();
  std::filesystem::resize_file(dir_ / "huge", std::uint64_t{64} << 30);
  struct Case {
    const char* name;
    std::size_t limit;
    std::size_t failAbove;  // 0: every allocation succeeds
    bool reads;
  };
  const Case cases[] = {{"plain", 4, 0, true},         {"plain", 3, 0, false}, {"huge", std::size_t{1} << 30, 0, false},
                        {"plain", 1 << 20, 3, false}, {"fifo", 1 << 20, 0, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " within " + std::to_string(c.limit));
    std::vector<std::uint8_t> bytes{9, 9};
    const std::string path = Path(c.name);
    FailAllocationsAbove(c.failAbove);
    const bool read = plat::ReadRegularFile(path, &bytes, c.limit);
    FailAllocationsAbove(0);
    EXPECT_EQ(read, c.reads);
    if (c.reads) {
      EXPECT_EQ(bytes, (std::vector<std::uint8_t>{'f', 'o', 'u', 'r'}));
    } else {
      EXPECT_TRUE(bytes.empty());
      EXPECT_EQ(bytes.capacity(), 2u) << "no room was taken for the file";
    }
  }
}

}  // namespace
