#include <fcntl.h>
#include <fluidsynth.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstddef>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/music.h"
#include "platform/window.h"
#include "tests/support/midi_pieces.h"
#include "tests/support/scratch_folder.h"

// The SDL backend's music over SDL2_mixer and FluidSynth, on SDL's dummy
// audio driver. FluidSynth's own fluid_log stands in for what its reader and
// player say about a piece: the lines reach standard error through the game,
// a few for each piece, and the first panic or error is that piece's reason.
namespace {

constexpr std::size_t AnySize = std::size_t{1} << 20;

using Lines = std::vector<std::string>;

// Standard error goes to a file of the test's own while it lasts.
class StandardErrorFile {
 public:
  explicit StandardErrorFile(const std::filesystem::path& path) : path_(path) {
    const int file = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    saved_ = ::dup(STDERR_FILENO);
    ::dup2(file, STDERR_FILENO);
    ::close(file);
  }
  ~StandardErrorFile() {
    ::dup2(saved_, STDERR_FILENO);
    ::close(saved_);
  }
  StandardErrorFile(const StandardErrorFile&) = delete;
  StandardErrorFile& operator=(const StandardErrorFile&) = delete;

  // The lines written since the last call.
  Lines TakeLines() {
    std::ifstream in(path_);
    Lines all;
    for (std::string line; std::getline(in, line);) all.push_back(line);
    Lines fresh(all.begin() + static_cast<std::ptrdiff_t>(taken_), all.end());
    taken_ = all.size();
    return fresh;
  }

 private:
  std::filesystem::path path_;
  int saved_ = -1;
  std::size_t taken_ = 0;
};

// A piece that FluidSynth plays as it stands, on a file.
class SynthesizerLinesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    const midi_pieces::Bytes bytes = midi_pieces::OneNotePiece();
    std::ofstream(piece_, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                  static_cast<std::streamsize>(bytes.size()));
  }
  void TearDown() override { plat::CloseMusic(); }

  ScratchFolder scratch_;
  const std::filesystem::path piece_ = scratch_.path() / "PIECE.MID";
};

struct Said {
  int level;
  std::string text;
};

// Three pieces in a row, each with what FluidSynth says about it once it is
// open; the frame wait writes the lines that wait.
TEST_F(SynthesizerLinesTest, EachPieceHasLinesAndAReasonOfItsOwn) {
  struct Row {
    const char* what;
    std::vector<Said> said;
    Lines written;
    const char* trouble;
  };
  std::vector<Said> tenErrors;
  Lines firstEight;
  for (int line = 1; line <= 10; ++line) {
    tenErrors.push_back({FLUID_ERR, "fault " + std::to_string(line)});
    if (line <= 8) firstEight.push_back("quoltvirn: fluidsynth: error: fault " + std::to_string(line));
  }
  firstEight.push_back("quoltvirn: fluidsynth: note: further lines about this piece are left out");
  const Row rows[] = {
      {"ten errors", tenErrors, firstEight, "the synthesizer refused it: fault 1"},
      {"a warning", {{FLUID_WARN, "a bank it lacks"}}, {"quoltvirn: fluidsynth: warning: a bank it lacks"}, ""},
      {"information, then a panic",
       {{FLUID_INFO, "a word"}, {FLUID_PANIC, "out of memory"}},
       {"quoltvirn: fluidsynth: information: a word", "quoltvirn: fluidsynth: panic: out of memory"},
       "the synthesizer refused it: out of memory"},
  };
  StandardErrorFile errors(scratch_.path() / "errors");
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    ASSERT_TRUE(plat::OpenMusic(piece_.c_str(), AnySize));
    EXPECT_STREQ(plat::MusicTrouble(), "");
    for (const Said& said : row.said) fluid_log(said.level, "%s", said.text.c_str());
    EXPECT_STREQ(plat::MusicTrouble(), row.trouble);
    plat::WaitEventTimeout(0);
    EXPECT_EQ(errors.TakeLines(), row.written);
  }
  // A closed piece's reason goes with it.
  plat::CloseMusic();
  EXPECT_STREQ(plat::MusicTrouble(), "");
  EXPECT_EQ(errors.TakeLines(), Lines{});
}

}  // namespace
