#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "layouts/layout.h"
#include "tests/assets/asset_files.h"
#include "tests/support/scratch_folder.h"
#include "tools/assets/asset_table.h"

namespace {

// The data is built on every build: a second run of the generator must write
// exactly the bytes the build placed beside the programs.
TEST(GeneratedData, IsTheSameOnEveryRun) {
  if (layout::FullScreen) GTEST_SKIP() << "the data is the same for every layout; checked once";
  std::string generator = std::string(QUOLTVIRN_BINARY_DIR) + "/tools/assets/quoltvirn_assetgen";
  ASSERT_TRUE(std::filesystem::exists(generator));
  const ScratchFolder scratch;
  const std::filesystem::path& folder = scratch.path();
  std::string command = "ASAN_OPTIONS=detect_leaks=0 '" + generator + "' --data '" + folder.string() + "' '" +
                        (folder / "stamp").string() + "'";
  ASSERT_EQ(std::system(command.c_str()), 0);

  std::vector<std::string> names = {assets::kShotSound, assets::kBombSound, assets::kStageMusic, assets::kEndingMusic};
  for (const assets::ImageEntry& entry : assets::kImages) names.push_back(entry.path);
  for (const std::string& name : names) {
    EXPECT_TRUE(ReadBytes((folder / name).string()) == ReadBytes(GeneratedDataPath(name))) << name;
  }
}

}  // namespace
