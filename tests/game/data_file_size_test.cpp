#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/bmp_reader.h"
#include "engine/error_messages.h"
#include "engine/ox_sound.h"
#include "game/scenes/scene_switch.h"
#include "platform/headless/headless.h"
#include "platform/window.h"
#include "projectiles/shared/asset_handles.h"
#include "tests/draw/bmp_bytes.h"
#include "tests/sound/wave_bytes.h"
#include "tests/support/error_boxes.h"
#include "tests/support/linked_data_folder.h"
#include "tests/support/program_fixture.h"
#include "tests/support/scratch_folder.h"
#include "tools/alloc_counter/alloc_counter.h"
#include "tools/harness/program_harness.h"

namespace {

namespace fs = std::filesystem;

constexpr std::uint64_t Huge = std::uint64_t{64} << 30;

// One data file of each kind: the largest file of its kind that is read, and
// what a file that cannot be read leaves (a picture's and a sound's failure
// value and box; music stays silent and says nothing).
struct Kind {
  const char* path;
  std::size_t limit;
  const int* handle;  // null for music
  int failed;
  std::string box;
};

std::vector<Kind> Kinds() {
  return {{"IMAGE/TITLEC.BMP", BmpMaxFileBytes, &ImgTitlec, 0, ErrorBox(err::OpLoadObject, err::CannotReadBmp)},
          {"SOUND/SHOT.WAV", WaveMaxFileBytes, &SndShot, -1, ErrorBox(err::OpSoundLoadObject, err::NoWaveResource)},
          {"MIDI/QUOLT1.MID", MidiMaxFileBytes, nullptr, 0, ""}};
}

class DataFileSizeTest : public ProgramTest {
 protected:
  void TearDown() override {
    FailAllocationsAbove(0);
    ProgramTest::TearDown();
  }

  // A program folder whose file `path` is a copy of the real one, grown to
  // `size` bytes with zeros behind its own (which no reader looks at), or cut
  // to them; the zeros take no room on the disk.
  void PlaceFile(const char* path, std::uint64_t size) {
    MakeLinkedDataFolder(dir_);
    const fs::path real = fs::read_symlink(dir_ / path);
    fs::remove(dir_ / path);
    fs::copy_file(real, dir_ / path);
    fs::resize_file(dir_ / path, size);
    config_.programDir = dir_.string();
  }

  // Enter on the title, held over a frame as a player holds it, then a
  // second of stage 1. The music the stage opened is in the log.
  static void PlayIntoStage1() {
    harness::PressKey(plat::vk::Return);
    ASSERT_TRUE(harness::RunFrame());
    harness::ReleaseKey(plat::vk::Return);
    for (int frame = 0; frame < 300 && SceneNumber != SceneStage1; ++frame) ASSERT_TRUE(harness::RunFrame());
    ASSERT_EQ(SceneNumber, SceneStage1);
    ASSERT_EQ(harness::RunFrames(60), 60);
    EXPECT_EQ(SceneNumber, SceneStage1);
  }

  // Whether the last piece opened was the stage's (it opens even when empty
  // of music: only its size stops it).
  static bool Stage1MusicOpened() {
    const auto opens = headless::LogOf(headless::LogKind::MusicOpen);
    return !opens.empty() && opens.back().text.ends_with("MIDI/QUOLT1.MID") && opens.back().a == 1;
  }

  const ScratchFolder scratch_;
  const fs::path dir_ = scratch_.path() / "game";
};

// A file of its kind's largest size is read; one byte more, or a sparse file
// of 64 GiB, fails as a file that cannot be read: the picture's and the
// sound's box and failure value, no music, and the game goes on into stage 1.
TEST_F(DataFileSizeTest, AFileLargerThanItsKindCanNeedFailsAsAnUnreadableOneAndTheGameGoesOn) {
  for (const Kind& kind : Kinds()) {
    for (const std::uint64_t size : {std::uint64_t{kind.limit}, std::uint64_t{kind.limit} + 1, Huge}) {
      SCOPED_TRACE(std::string(kind.path) + " of " + std::to_string(size) + " bytes");
      const bool fits = size <= kind.limit;
      PlaceFile(kind.path, size);
      ASSERT_TRUE(Boot());
      const std::vector<std::string> boxes = fits || kind.box.empty() ? std::vector<std::string>{}
                                                                       : std::vector<std::string>{kind.box};
      EXPECT_EQ(ErrorBoxes(), boxes);
      if (kind.handle != nullptr) {
        EXPECT_EQ(*kind.handle == kind.failed, !fits);
      }
      PlayIntoStage1();
      EXPECT_EQ(Stage1MusicOpened(), kind.handle != nullptr || fits);
    }
  }
}

// Memory that a file's load cannot have is that file's failure, not the
// program's end, wherever the load runs short: a picture whose pixels take the
// budget's room (on a 32-bit screen) or whose decoded pixels find none (on a
// 16-bit screen, where they are decoded apart and then converted), a sound
// file whose bytes find none, and a sound whose file was read but whose
// samples find none.
TEST_F(DataFileSizeTest, MemoryALoadCannotHaveFailsThatFileAndTheGameGoesOn) {
  const bmpbytes::Bytes vastPicture =
      bmpbytes::HugeRle8(BmpMaxSide, static_cast<int>(BmpMaxPixels / BmpMaxSide), 1200);
  const std::vector<std::uint8_t> longSound = wavebytes::SimplePcm(std::vector<std::uint8_t>(std::size_t{8} << 20));
  constexpr std::size_t Room = std::size_t{4} << 20;

  struct Case {
    const char* name;
    const Kind kind;
    std::vector<std::uint8_t> file;  // empty: the real file, grown to `size`
    std::uint64_t size;
    int depth;
    int spared;  // allocations larger than Room that still succeed
  };
  const std::vector<Kind> kinds = Kinds();
  const Case cases[] = {{"a picture of 64 MiB of pixels", kinds[0], vastPicture, 0, 32, 0},
                        {"a picture of 64 MiB of pixels on a 16-bit screen", kinds[0], vastPicture, 0, 16, 0},
                        {"a sound file of 24 MiB", kinds[1], {}, std::uint64_t{24} << 20, 32, 0},
                        {"a sound whose 8 MiB of samples find no room once read", kinds[1], longSound, 0, 32, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PlaceFile(c.kind.path, c.size);
    if (!c.file.empty()) {
      std::ofstream(dir_ / c.kind.path, std::ios::binary)
          .write(reinterpret_cast<const char*>(c.file.data()), static_cast<std::streamsize>(c.file.size()));
    }
    config_.desktopDepth = c.depth;
    FailAllocationsAbove(Room, c.spared);
    const bool booted = Boot();
    FailAllocationsAbove(0);
    ASSERT_TRUE(booted);
    EXPECT_EQ(ErrorBoxes(), std::vector<std::string>{c.kind.box});
    EXPECT_EQ(*c.kind.handle, c.kind.failed);
    PlayIntoStage1();
  }
}

}  // namespace
