#include "platform/common/program_dir.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "tests/support/scratch_folder.h"

namespace {

namespace fs = std::filesystem;

// An installed program in lib/game/, a link to it in bin/, and a folder with
// nothing in it.
class ProgramDirTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = scratch_.path().string() + "/";
    fs::create_directories(root_ + "lib/game");
    fs::create_directories(root_ + "bin");
    fs::create_directories(root_ + "empty");
    std::ofstream(root_ + "lib/game/prog") << "#!/bin/sh\n";
    fs::permissions(root_ + "lib/game/prog", fs::perms::owner_all);
    fs::create_symlink("../lib/game/prog", root_ + "bin/prog");
  }

  const ScratchFolder scratch_;
  std::string root_;
};

TEST_F(ProgramDirTest, TheSystemsAnswerComesFirst) {
  EXPECT_EQ(plat::ProgramDirFrom("/opt/q/quoltvirn", root_ + "lib/game/prog", ""), "/opt/q/");
}

// Without the system's answer the program's own name leads to its folder,
// through a link or the search path, before the working folder is guessed.
TEST_F(ProgramDirTest, WithoutTheSystemsAnswerTheProgramsNameLeadsToItsFolder) {
  struct Case {
    const char* name;
    std::string invokedAs;
    std::string searchPath;
    std::string folder;
  };
  const Case cases[] = {
      {"a path", root_ + "lib/game/prog", "", root_ + "lib/game/"},
      {"a link", root_ + "bin/prog", "", root_ + "bin/../lib/game/"},
      {"a bare name on the search path", "prog", root_ + "empty:" + root_ + "bin", root_ + "bin/../lib/game/"},
      {"a bare name found nowhere", "prog", root_ + "empty", "./"},
      {"a path to nothing", root_ + "empty/prog", "", "./"},
      {"no name", "", root_ + "bin", "./"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(plat::ProgramDirFrom("", c.invokedAs, c.searchPath), c.folder);
  }
}

TEST_F(ProgramDirTest, ARelativeNameStaysRelativeToTheWorkingFolder) {
  char saved[4096];
  ASSERT_NE(::getcwd(saved, sizeof saved), nullptr);
  ASSERT_EQ(::chdir(root_.c_str()), 0);
  const std::string folder = plat::ProgramDirFrom("", "lib/game/prog", "");
  ASSERT_EQ(::chdir(saved), 0);
  EXPECT_EQ(folder, "lib/game/");
}

}  // namespace
