#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "engine/app_frame.h"
#include "engine/error_messages.h"
#include "engine/ox_draw.h"
#include "engine/ox_input.h"
#include "engine/surface_memory.h"
#include "projectiles/shared/asset_handles.h"
#include "game/assets/asset_list.h"
#include "game/player/player_state.h"
#include "game/session/session_state.h"
#include "layouts/layout.h"
#include "platform/headless/headless.h"
#include "tests/draw/bmp_bytes.h"
#include "tests/support/error_boxes.h"
#include "tests/support/linked_data_folder.h"
#include "tests/support/program_fixture.h"
#include "tests/support/scratch_folder.h"
#include "tools/harness/program_harness.h"

namespace {

int ObjectsInUse() {
  int used = 0;
  for (const DrawObject& object : DrawObjectTable) {
    if (object.name[0] != '\0') ++used;
  }
  return used;
}

// Object numbers run in load order from 4; the two sounds between image 224
// and image 225 take sound numbers 0 and 1 and no object.
int ExpectedNumber(int index) {
  if (index < 224) return index + 4;
  if (index < 226) return index - 224;
  return index + 2;
}

class StartUpTest : public ProgramTest {};

TEST_F(StartUpTest, EveryImageAndSoundGetsItsNumberInLoadOrder) {
  ASSERT_TRUE(Boot());
  EXPECT_EQ(ErrorBoxes(), std::vector<std::string>{});
  EXPECT_EQ(ObjectsInUse(), 242);
  EXPECT_EQ(ImgCoin1, 4);
  EXPECT_EQ(ImgTitlec, 236);
  EXPECT_EQ(ImgContinu1, 241);
  EXPECT_EQ(ImgVal402, 181);
  EXPECT_EQ(ImgVal402Dup, 182);
  EXPECT_EQ(SndShot, 0);
  EXPECT_EQ(SndBom, 1);
  for (int i = 0; i < AssetLoadCount; ++i) {
    SCOPED_TRACE(AssetList[i].path);
    EXPECT_EQ(*AssetList[i].handle, ExpectedNumber(i));
    if (AssetList[i].kind == AssetKind::Image) {
      const DrawObject& object = DrawObjectTable[ExpectedNumber(i)];
      EXPECT_STREQ(object.name, AssetList[i].path);
      EXPECT_NE(object.surface, nullptr);
    }
  }
}

TEST_F(StartUpTest, StartUpFixesTheFieldTheHighScoreAndTheFirstScene) {
  ASSERT_TRUE(Boot());
  EXPECT_EQ(ClipRect.left, layout::X0);
  EXPECT_EQ(ClipRect.top, 0);
  EXPECT_EQ(ClipRect.right, layout::X0 + 360);
  EXPECT_EQ(ClipRect.bottom, layout::H);
  EXPECT_EQ(HighScore, 500);
  EXPECT_EQ(Score, 0);
  EXPECT_EQ(PlayerStock, layout::NewGameStock);
  EXPECT_EQ(PlayerX, static_cast<float>(layout::X0 + 150));
  EXPECT_EQ(PlayerY, static_cast<float>(layout::H - 80));
  EXPECT_EQ(SceneNumber, 1);
}

// Paths are built from the program's own folder, not the working folder.
TEST_F(StartUpTest, AnotherWorkingFolderStillFindsEveryFile) {
  char saved[4096];
  ASSERT_NE(getcwd(saved, sizeof saved), nullptr);
  ASSERT_EQ(chdir("/"), 0);
  const bool booted = Boot();
  ASSERT_EQ(chdir(saved), 0);
  ASSERT_TRUE(booted);
  EXPECT_EQ(ErrorBoxes(), std::vector<std::string>{});
  EXPECT_EQ(ImgContinu1, 241);
  EXPECT_EQ(SndBom, 1);
  EXPECT_NE(DrawObjectTable[ImgTitlec].surface, nullptr);
}

// A file that cannot be read costs its own handle and one box; its slot stays
// claimed, so every later load keeps its number.
TEST_F(StartUpTest, AFileThatCannotBeReadShowsItsBoxAndTheRestLoads) {
  struct Case {
    const char* name;
    const char* path;
    bool corrupt;  // present but not a picture or sound
    const int* handle;
    int failed;
    std::string box;
  };
  const Case cases[] = {
      {"missing image", "IMAGE/ZBAK4B.BMP", false, &ImgZbak4b, 0, ErrorBox(err::OpLoadObject, err::CannotReadBmp)},
      {"corrupt image", "IMAGE/TITLEC.BMP", true, &ImgTitlec, 0, ErrorBox(err::OpLoadObject, err::CannotReadBmp)},
      {"missing sound", "SOUND/BOM.WAV", false, &SndBom, -1,
       ErrorBox(err::OpSoundLoadObject, err::NoWaveResource)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    harness::ResetPlatform(config_);
    if (c.corrupt) {
      headless::AddFile(c.path, {'B', 'M', 0x10, 0, 0});
    } else {
      headless::HideFile(c.path);
    }
    ASSERT_TRUE(harness::StartProgram());
    EXPECT_EQ(ErrorBoxes(), std::vector<std::string>{c.box});
    EXPECT_EQ(*c.handle, c.failed);
    EXPECT_EQ(ObjectsInUse(), 242);
    for (int i = 0; i < AssetLoadCount; ++i) {
      if (AssetList[i].handle == c.handle) continue;
      EXPECT_EQ(*AssetList[i].handle, ExpectedNumber(i)) << AssetList[i].path;
    }
    EXPECT_EQ(HighScore, 500);
    EXPECT_EQ(SceneNumber, 1);
  }
}

// A FIFO, a folder or a device where a picture belongs is a file that cannot
// be read: its box, and start-up goes on (a FIFO used to hold it for good).
TEST_F(StartUpTest, ASpecialFileInPlaceOfAPictureShowsItsBoxAndTheGameGoesOn) {
  namespace fs = std::filesystem;
  const ScratchFolder scratch;
  const fs::path dir = scratch.path() / "game";
  for (const char* kind : {"fifo", "folder", "device"}) {
    SCOPED_TRACE(kind);
    MakeLinkedDataFolder(dir);
    const fs::path special = dir / "IMAGE" / "TITLEC.BMP";
    fs::remove(special);
    if (std::strcmp(kind, "fifo") == 0) {
      ASSERT_EQ(::mkfifo(special.c_str(), 0600), 0);
    } else if (std::strcmp(kind, "folder") == 0) {
      fs::create_directory(special);
    } else {
      fs::create_symlink("/dev/zero", special);
    }

    config_.programDir = dir.string();
    ASSERT_TRUE(Boot());
    EXPECT_EQ(ErrorBoxes(), std::vector<std::string>{ErrorBox(err::OpLoadObject, err::CannotReadBmp)});
    EXPECT_EQ(ImgTitlec, 0);
    EXPECT_EQ(ImgContinu1, 241);
    EXPECT_EQ(harness::RunFrames(3), 3);
  }
}

// The joysticks take no part in control and never show a box: they are
// asked once the title's first frame is on the screen, and only once.
TEST_F(StartUpTest, TheJoysticksAreAskedOnceAfterTheFirstFrameIsShown) {
  harness::ResetPlatform(config_);
  headless::SetJoystick(0, true, 1200, 64000);
  ASSERT_TRUE(harness::StartProgram());
  EXPECT_EQ(headless::LogCount(headless::LogKind::JoystickRefresh), 0);
  EXPECT_EQ(JoystickX[0], 0);
  ASSERT_EQ(harness::RunFrames(3), 3);
  std::vector<headless::LogKind> order;
  for (const headless::LogEntry& entry : headless::Log()) {
    if (entry.kind == headless::LogKind::Present || entry.kind == headless::LogKind::JoystickRefresh) {
      order.push_back(entry.kind);
    }
  }
  using headless::LogKind;
  EXPECT_EQ(order, (std::vector<LogKind>{LogKind::Present, LogKind::JoystickRefresh, LogKind::Present,
                                         LogKind::Present}));
  EXPECT_EQ(JoystickX[0], 1200);
  EXPECT_EQ(JoystickY[0], 64000);
}

// Thirty pictures of the game replaced by 1,200 bytes of RLE that each
// declare 8192 x 2048 pixels (64 MB decoded): with the game's own pictures
// they would pass the pictures' budget, so each is refused with its box, the
// rest load with their numbers, and the game plays on.
TEST_F(StartUpTest, HugeRlePicturesPastTheBudgetShowTheirBoxesAndTheGamePlaysOn) {
  const bmpbytes::Bytes huge = bmpbytes::HugeRle8(8192, 2048, 1200);
  // Every eighth picture from the second on, so the first has room for no
  // more than itself.
  std::set<std::string> replaced;
  int image = 0;
  for (const AssetLoad& asset : AssetList) {
    if (asset.kind == AssetKind::Image && image++ % 8 == 1) replaced.insert(asset.path);
  }
  ASSERT_EQ(replaced.size(), 30u);
  ASSERT_FALSE(replaced.count("IMAGE/TITLEC.BMP"));

  harness::ResetPlatform(config_);
  for (const std::string& path : replaced) headless::AddFile(path, huge);
  ASSERT_TRUE(harness::StartProgram());
  int refused = 0;
  for (int i = 0; i < AssetLoadCount; ++i) {
    SCOPED_TRACE(AssetList[i].path);
    const bool isReplaced = replaced.count(AssetList[i].path) != 0;
    refused += isReplaced;
    EXPECT_EQ(*AssetList[i].handle, isReplaced ? 0 : ExpectedNumber(i));
  }
  EXPECT_EQ(ErrorBoxes(), std::vector<std::string>(refused, ErrorBox(err::OpLoadObject, err::CannotReadBmp)));
  EXPECT_EQ(ObjectsInUse(), 242);
  EXPECT_LE(surface_memory::PictureBytes(), PictureBudgetBytes);

  ASSERT_EQ(harness::RunFrames(5), 5);
  EXPECT_EQ(SceneNumber, 1);
  harness::PressKey(plat::vk::Return);
  ASSERT_EQ(harness::RunFrames(2), 2);
  harness::ReleaseKey(plat::vk::Return);
  ASSERT_EQ(harness::RunFrames(120), 120);
  EXPECT_EQ(SceneNumber, 2);
  EXPECT_FALSE(harness::Ended());
}

// Without a screen the program loads nothing and ends with a failure status
// once its shutdown has gone through.
TEST_F(StartUpTest, AScreenThatCannotBeMadeEndsTheProgram) {
  harness::ResetPlatform(config_);
  constexpr int Untouched = -7;
  for (const AssetLoad& asset : AssetList) *asset.handle = Untouched;
  headless::FailAt(plat::Fault::DisplayDriver);
  harness::StartProgram();
  for (int turn = 0; turn < 100 && !harness::Ended(); ++turn) harness::RunIdleTurns(1);
  EXPECT_TRUE(harness::Ended());
  EXPECT_EQ(harness::ExitCode(), 1);
  EXPECT_EQ(ErrorBoxes(), std::vector<std::string>{ErrorBox(err::OpScreen, err::NoDirectDraw)});
  for (const AssetLoad& asset : AssetList) EXPECT_EQ(*asset.handle, Untouched) << asset.path;
  for (int object = FirstLoadedObject; object < DrawObjectCount; ++object) {
    EXPECT_EQ(DrawObjectTable[object].name[0], '\0') << object;
  }
  EXPECT_EQ(SceneNumber, 0);
}

}  // namespace
