#include "platform/common/regular_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "tests/support/scratch_folder.h"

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

}  // namespace
