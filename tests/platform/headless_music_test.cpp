/*
 * Checks the headless music sequencer behind platform/music.h against a simulated clock. SetUp
 * makes every piece last 10000 ms and adds two copies of a one-note MIDI piece.
 * headless::AdvanceMs moves the clock, and outcomes arrive as MusicNotice events with their code
 * in a. Only one piece may be open at a time, and it moves between NotOpen, Stopped and Playing.
 * plat::MusicTrouble holds the reason the last open failed, or the synthesizer's reason for the
 * open piece. Every music call, status queries included, adds a log entry.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <vector>

#include <filesystem>
#include <string>

#include "platform/headless/headless.h"
#include "platform/music.h"
#include "platform/window.h"
#include "tests/support/midi_pieces.h"
#include "tests/support/scratch_folder.h"

namespace {

// Far above the files these tests add.
constexpr std::size_t AnySize = std::size_t{1} << 20;

// A 10-second piece on an added file.
class HeadlessMusicTest : public ::testing::Test {
 protected:
  void SetUp() override {
    headless::Config config;
    config.musicLengthMs = 10000;
    headless::Reset(config);
    headless::AddFile("MIDI/QUOLT1.MID", midi_pieces::OneNotePiece());
    headless::AddFile("MIDI/QUOLT2.MID", midi_pieces::OneNotePiece());
  }

  // The codes of the music notices taken from the queue.
  static std::vector<int> TakeNotices() {
    // Events of other types are taken and discarded, so the queue is empty afterwards.
    std::vector<int> codes;
    plat::Event event;
    while (plat::PollEvent(&event)) {
      if (event.type == plat::EventType::MusicNotice) codes.push_back(event.a);
    }
    return codes;
  }

  static void OpenAndPlay(const char* path) {
    // ASSERT in a void helper returns only from the helper, so the calling test carries on after a
    // failure.
    ASSERT_TRUE(plat::OpenMusic(path, AnySize));
    // Seeking first makes the play start at the beginning.
    plat::SeekMusicToStart();
    plat::PlayMusic();
  }
};

using Codes = std::vector<int>;

TEST_F(HeadlessMusicTest, AMissingFileDoesNotOpenAndIsLoggedWithItsPath) {
  EXPECT_FALSE(plat::OpenMusic("MIDI/NONE.MID", AnySize));
  EXPECT_EQ(plat::GetMusicMode(), plat::MusicMode::NotOpen);
  // A failed open leaves no open path.
  EXPECT_EQ(headless::OpenMusicPath(), "");
  const auto opens = headless::LogOf(headless::LogKind::MusicOpen);
  ASSERT_EQ(opens.size(), 1u);
  EXPECT_EQ(opens[0].text, "MIDI/NONE.MID");
  // The open entry's a is 0 for a failed open and 1 for one that succeeded.
  EXPECT_EQ(opens[0].a, 0);

  // What follows a failed open does nothing and tells nothing.
  plat::SeekMusicToStart();
  plat::PlayMusic();
  plat::StopMusic();
  plat::CloseMusic();
  EXPECT_EQ(plat::GetMusicMode(), plat::MusicMode::NotOpen);
  EXPECT_TRUE(TakeNotices().empty());
  // A missing file leaves no trouble text.
  EXPECT_STREQ(plat::MusicTrouble(), "");
}

// A limit one byte short of the piece refuses it, and says so.
TEST_F(HeadlessMusicTest, APieceLargerThanItsLimitDoesNotOpen) {
  const std::size_t size = midi_pieces::OneNotePiece().size();
  EXPECT_FALSE(plat::OpenMusic("MIDI/QUOLT1.MID", size - 1));
  EXPECT_EQ(plat::GetMusicMode(), plat::MusicMode::NotOpen);
  // Refusing an oversized piece sets this text. The next successful open clears it and leaves the
  // piece Stopped.
  EXPECT_STREQ(plat::MusicTrouble(), "it is larger than a piece may be");
  EXPECT_TRUE(plat::OpenMusic("MIDI/QUOLT1.MID", size));
  EXPECT_EQ(plat::GetMusicMode(), plat::MusicMode::Stopped);
  EXPECT_STREQ(plat::MusicTrouble(), "");
  const auto opens = headless::LogOf(headless::LogKind::MusicOpen);
  ASSERT_EQ(opens.size(), 2u);
  EXPECT_EQ(opens[0].a, 0);
  EXPECT_EQ(opens[1].a, 1);
}

TEST_F(HeadlessMusicTest, APieceThatReachesItsEndSaysSoOnceAndStops) {
  OpenAndPlay("midi/quolt1.mid");
  EXPECT_EQ(headless::OpenMusicPath(), "midi/quolt1.mid");
  EXPECT_EQ(plat::GetMusicMode(), plat::MusicMode::Playing);
  // One millisecond short of 10000 ms nothing has ended, and the last millisecond brings exactly
  // one Successful notice.
  headless::AdvanceMs(9999);
  EXPECT_TRUE(TakeNotices().empty());
  headless::AdvanceMs(1);
  EXPECT_EQ(TakeNotices(), Codes{plat::MusicNoticeSuccessful});
  EXPECT_EQ(plat::GetMusicMode(), plat::MusicMode::Stopped);
  // Once the piece has stopped at its end, more time brings nothing.
  headless::AdvanceMs(60000);
  EXPECT_TRUE(TakeNotices().empty());
}

TEST_F(HeadlessMusicTest, AReplayFromTheStartLastsTheWholePieceAgain) {
  OpenAndPlay("MIDI/QUOLT1.MID");
  headless::AdvanceMs(10000);
  EXPECT_EQ(TakeNotices(), Codes{plat::MusicNoticeSuccessful});
  // After the end, seeking and playing start a fresh run of 10000 ms.
  plat::SeekMusicToStart();
  plat::PlayMusic();
  headless::AdvanceMs(9999);
  EXPECT_TRUE(TakeNotices().empty());
  headless::AdvanceMs(1);
  EXPECT_EQ(TakeNotices(), Codes{plat::MusicNoticeSuccessful});
}

TEST_F(HeadlessMusicTest, StoppingAPlayingPieceTellsAborted) {
  OpenAndPlay("MIDI/QUOLT1.MID");
  headless::AdvanceMs(4000);
  plat::StopMusic();
  EXPECT_EQ(TakeNotices(), Codes{plat::MusicNoticeAborted});
  EXPECT_EQ(plat::GetMusicMode(), plat::MusicMode::Stopped);
  // Stopping a piece that is already stopped, then closing it, sends no notice.
  plat::StopMusic();
  plat::CloseMusic();
  EXPECT_TRUE(TakeNotices().empty());
  EXPECT_EQ(plat::GetMusicMode(), plat::MusicMode::NotOpen);
}

TEST_F(HeadlessMusicTest, ClosingAPlayingPieceTellsAborted) {
  OpenAndPlay("MIDI/QUOLT1.MID");
  plat::CloseMusic();
  EXPECT_EQ(TakeNotices(), Codes{plat::MusicNoticeAborted});
  EXPECT_EQ(headless::OpenMusicPath(), "");
}

TEST_F(HeadlessMusicTest, PlayingAgainWhilePlayingSupersedesTheFirstPlay) {
  OpenAndPlay("MIDI/QUOLT1.MID");
  headless::AdvanceMs(3000);
  // Playing while playing sends Superseded and carries on from 3000 ms, so 7000 ms remain. Nothing
  // comes at 9999 ms in total, and Successful comes at 10000.
  plat::PlayMusic();  // from where it stands
  EXPECT_EQ(TakeNotices(), Codes{plat::MusicNoticeSuperseded});
  headless::AdvanceMs(6999);
  EXPECT_TRUE(TakeNotices().empty());
  headless::AdvanceMs(1);
  EXPECT_EQ(TakeNotices(), Codes{plat::MusicNoticeSuccessful});
}

TEST_F(HeadlessMusicTest, AStoppedPieceResumesWhereItStood) {
  OpenAndPlay("MIDI/QUOLT1.MID");
  headless::AdvanceMs(4000);
  plat::StopMusic();
  // Time spent stopped does not count: 4000 ms played plus 6000 ms after resuming reaches the end.
  headless::AdvanceMs(50000);
  plat::PlayMusic();
  headless::AdvanceMs(5999);
  // The Aborted notice from StopMusic is still queued and comes out here, before the end.
  EXPECT_EQ(TakeNotices(), Codes{plat::MusicNoticeAborted});
  headless::AdvanceMs(1);
  EXPECT_EQ(TakeNotices(), Codes{plat::MusicNoticeSuccessful});
}

TEST_F(HeadlessMusicTest, ASeekDuringAPlayStopsIt) {
  OpenAndPlay("MIDI/QUOLT1.MID");
  plat::SeekMusicToStart();
  // Seeking while playing aborts the play and leaves the piece Stopped.
  EXPECT_EQ(TakeNotices(), Codes{plat::MusicNoticeAborted});
  EXPECT_EQ(plat::GetMusicMode(), plat::MusicMode::Stopped);
}

TEST_F(HeadlessMusicTest, FinishMusicEndsThePieceNow) {
  OpenAndPlay("MIDI/QUOLT1.MID");
  headless::FinishMusic();
  EXPECT_EQ(TakeNotices(), Codes{plat::MusicNoticeSuccessful});
  // FinishMusic on a piece that is not playing does nothing.
  headless::FinishMusic();
  EXPECT_TRUE(TakeNotices().empty());
}

TEST_F(HeadlessMusicTest, TheSequencerHoldsOnePieceAtATime) {
  ASSERT_TRUE(plat::OpenMusic("MIDI/QUOLT1.MID", AnySize));
  // A second open fails while a piece is open, and it does not replace that piece.
  EXPECT_FALSE(plat::OpenMusic("MIDI/QUOLT2.MID", AnySize));
  EXPECT_EQ(headless::OpenMusicPath(), "MIDI/QUOLT1.MID");
  plat::CloseMusic();
  EXPECT_TRUE(plat::OpenMusic("MIDI/QUOLT2.MID", AnySize));
}

// A piece of no length opens; each of its plays ends on the next tick of the
// clock, not at once, and tells that it played nothing.
TEST_F(HeadlessMusicTest, APieceWithNothingToPlayEndsOnTheNextTickWithoutHavingPlayed) {
  headless::Config config;
  config.musicLengthMs = 0;
  headless::Reset(config);
  headless::AddFile("MIDI/QUOLT1.MID", midi_pieces::OneNotePiece());
  OpenAndPlay("MIDI/QUOLT1.MID");
  for (int play = 0; play < 2; ++play) {
    SCOPED_TRACE(play);
    EXPECT_TRUE(TakeNotices().empty());
    // A single microsecond is enough to end a zero-length play with NothingPlayed.
    headless::AdvanceMicroseconds(1);
    EXPECT_EQ(TakeNotices(), Codes{plat::MusicNoticeNothingPlayed});
    EXPECT_EQ(plat::GetMusicMode(), plat::MusicMode::Stopped);
    plat::SeekMusicToStart();
    plat::PlayMusic();
  }
}

// A file that is there but is no piece the synthesizer could play does not
// open, and the sequencer says why; a later good piece opens with nothing to
// say.
TEST_F(HeadlessMusicTest, AFileThatWillNotDoDoesNotOpenAndSaysWhy) {
  ScratchFolder scratch;
  // A folder named like a MIDI file, opened by its absolute path.
  std::filesystem::create_directories(scratch.path() / "FOLDER.MID");
  struct Row {
    const char* what;
    std::string path;
    midi_pieces::Bytes bytes;
  };
  const Row rows[] = {
      {"not a MIDI file", "MIDI/QUOLT1.MID", {'R', 'I', 'F', 'F', 0, 0, 0, 0}},
      {"cut inside its header", "MIDI/QUOLT1.MID", {'M', 'T'}},
      {"a folder", (scratch.path() / "FOLDER.MID").string(), {}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    // The folder row adds no file, so its open reaches the folder on disk.
    if (!row.bytes.empty()) headless::AddFile(row.path, row.bytes);
    EXPECT_FALSE(plat::OpenMusic(row.path.c_str(), AnySize));
    EXPECT_EQ(plat::GetMusicMode(), plat::MusicMode::NotOpen);
    EXPECT_STRNE(plat::MusicTrouble(), "");
    // Each bad open is followed by a good one, showing that the good open clears the trouble text.
    headless::AddFile("MIDI/QUOLT2.MID", midi_pieces::OneNotePiece());
    EXPECT_TRUE(plat::OpenMusic("MIDI/QUOLT2.MID", AnySize));
    EXPECT_STREQ(plat::MusicTrouble(), "");
    plat::CloseMusic();
  }
  EXPECT_STREQ(plat::MusicTrouble(), "");
  // Closing the good piece leaves no trouble text, and the folder's reason is this one.
  EXPECT_FALSE(plat::OpenMusic((scratch.path() / "FOLDER.MID").c_str(), AnySize));
  EXPECT_STREQ(plat::MusicTrouble(), "it is not a regular file");
}

// The synthesizer's reason is the open piece's: it is told until the piece is
// closed, and then only why a later piece did not open is.
TEST_F(HeadlessMusicTest, TheSynthesizersReasonGoesWithItsPiece) {
  const std::string refused = "the synthesizer refused it: fluidsynth: error: Invalid MIDI file";
  // RefuseMusic lets the named piece open but play nothing, and its reason is given with 'the
  // synthesizer refused it: ' in front.
  headless::RefuseMusic("MIDI/QUOLT1.MID", "fluidsynth: error: Invalid MIDI file");
  OpenAndPlay("MIDI/QUOLT1.MID");
  headless::AdvanceMicroseconds(1);
  EXPECT_EQ(TakeNotices(), Codes{plat::MusicNoticeNothingPlayed});
  EXPECT_EQ(plat::MusicTrouble(), refused);
  // Stopping keeps the reason, and closing clears it.
  plat::StopMusic();
  EXPECT_EQ(plat::MusicTrouble(), refused);
  plat::CloseMusic();
  EXPECT_STREQ(plat::MusicTrouble(), "");
  headless::AddFile("MIDI/QUOLT2.MID", {'M', 'T'});
  EXPECT_FALSE(plat::OpenMusic("MIDI/QUOLT2.MID", AnySize));
  EXPECT_STRNE(plat::MusicTrouble(), "");
  // The reason for this failed open must not mention the synthesizer.
  EXPECT_EQ(std::string(plat::MusicTrouble()).find("synthesizer"), std::string::npos) << plat::MusicTrouble();
}

TEST_F(HeadlessMusicTest, EveryCallIsLoggedAndStatusQueriesCarryTheMode) {
  OpenAndPlay("MIDI/QUOLT1.MID");
  plat::GetMusicMode();
  plat::StopMusic();
  plat::CloseMusic();
  const auto log = headless::Log();
  const headless::LogKind expected[] = {
      headless::LogKind::MusicOpen, headless::LogKind::MusicSeek, headless::LogKind::MusicPlay,
      headless::LogKind::MusicStatus, headless::LogKind::MusicStop, headless::LogKind::MusicClose,
  };
  ASSERT_EQ(log.size(), std::size(expected));
  for (std::size_t i = 0; i < log.size(); ++i) EXPECT_EQ(log[i].kind, expected[i]) << i;
  // The status entry's a holds the mode the query returned, here Playing.
  EXPECT_EQ(log[3].a, static_cast<int>(plat::MusicMode::Playing));
}

}  // namespace
