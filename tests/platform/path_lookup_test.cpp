#include "platform/common/path_lookup.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "tests/support/scratch_folder.h"

namespace {

namespace fs = std::filesystem;

// A folder tree spelled the way the data files are laid out on disk, with one
// pair of names that differ only in case.
class PathLookupTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = scratch_.path().string() + "/";
    Touch("Data/IMAGE/Title.bmp");
    Touch("Data/IMAGE/Stage1/Back.BMP");
    Touch("Data/Sound/shot.wav");
    Touch("Data/Mix.txt");
    Touch("Data/mix.txt");
  }
  void Touch(const std::string& relative) {
    const fs::path file = root_ + relative;
    fs::create_directories(file.parent_path());
    std::ofstream(file) << relative;
  }

  const ScratchFolder scratch_;
  std::string root_;
};

struct Case {
  const char* asked;
  const char* found;  // "" when nothing matches
};

TEST_F(PathLookupTest, ResolvesEachComponentAgainstTheDisk) {
  const Case cases[] = {
      {"Data/IMAGE/Title.bmp", "Data/IMAGE/Title.bmp"},
      {"data/IMAGE/Title.bmp", "Data/IMAGE/Title.bmp"},
      {"Data/image/Title.bmp", "Data/IMAGE/Title.bmp"},
      {"Data/IMAGE/TITLE.BMP", "Data/IMAGE/Title.bmp"},
      {"DATA/image/stage1/back.bmp", "Data/IMAGE/Stage1/Back.BMP"},
      {"data/SOUND/SHOT.WAV", "Data/Sound/shot.wav"},
      {"data/image/", "Data/IMAGE/"},
      {"Data//IMAGE/title.bmp", "Data//IMAGE/Title.bmp"},
      {"Data/IMAGE/Missing.bmp", ""},
      {"Data/Nowhere/Title.bmp", ""},
      {"Data/IMAGE/Title.bmp/inside", ""},
      {"Data/IMAGE/Title.bm", ""},
  };
  for (const Case& c : cases) {
    const std::string expected = *c.found ? root_ + c.found : "";
    EXPECT_EQ(plat::ResolveCaseInsensitive(root_ + c.asked), expected) << c.asked;
  }
}

TEST_F(PathLookupTest, ExactSpellingWinsOverACaseVariant) {
  EXPECT_EQ(plat::ResolveCaseInsensitive(root_ + "Data/Mix.txt"), root_ + "Data/Mix.txt");
  EXPECT_EQ(plat::ResolveCaseInsensitive(root_ + "Data/mix.txt"), root_ + "Data/mix.txt");
  // Neither spelled this way: the byte-wise smallest, so every run agrees.
  EXPECT_EQ(plat::ResolveCaseInsensitive(root_ + "data/MIX.TXT"), root_ + "Data/Mix.txt");
}

TEST_F(PathLookupTest, DotDotIsAnOrdinaryComponent) {
  // It is kept as written and needs the folder before it to exist, as the
  // system would have it; nothing is folded away lexically.
  EXPECT_EQ(plat::ResolveCaseInsensitive(root_ + "data/image/../sound/SHOT.WAV"),
            root_ + "Data/IMAGE/../Sound/shot.wav");
  EXPECT_EQ(plat::ResolveCaseInsensitive(root_ + "Nowhere/../Data/Sound/shot.wav"), "");
}

TEST_F(PathLookupTest, RelativePathsStartAtTheWorkingFolder) {
  const fs::path before = fs::current_path();
  fs::current_path(root_);
  const std::string found = plat::ResolveCaseInsensitive("data/image/title.bmp");
  const std::string missing = plat::ResolveCaseInsensitive("data/image/none.bmp");
  fs::current_path(before);
  EXPECT_EQ(found, "Data/IMAGE/Title.bmp");
  EXPECT_EQ(missing, "");
}

TEST_F(PathLookupTest, EmptyPathIsNotFound) { EXPECT_EQ(plat::ResolveCaseInsensitive(""), ""); }

}  // namespace
