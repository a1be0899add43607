#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/app_frame.h"
#include "engine/ox_sound.h"
#include "engine/ox_system.h"
#include "game/scenes/scene_switch.h"
#include "platform/faults.h"
#include "platform/headless/headless.h"
#include "platform/music.h"
#include "platform/window.h"
#include "tests/support/midi_pieces.h"
#include "tests/support/program_fixture.h"
#include "tools/harness/program_harness.h"

namespace {

using Steps = std::vector<std::string>;

// A piece cut short inside its header: it is refused before the synthesizer
// sees it.
const std::vector<std::uint8_t> CutPiece = {'M', 'T'};
// The reason the synthesizer gives for the piece it refuses once a play starts.
constexpr char SynthesizerReason[] = "fluidsynth: error: Invalid MIDI file";

std::vector<std::string> ReportedLines() {
  std::vector<std::string> lines;
  for (const auto& entry : headless::LogOf(headless::LogKind::ReportLine)) lines.push_back(entry.text);
  return lines;
}

// The music engine over a headless sequencer whose pieces last 10 s; notices
// reach the window procedure as the main loop would hand them over.
class MidiTest : public ::testing::Test {
 protected:
  void SetUp() override { Start(10000); }

  // A fresh engine over a sequencer whose pieces last lengthMs.
  static void Start(std::uint32_t lengthMs) {
    headless::Config config;
    config.musicLengthMs = lengthMs;
    headless::Reset(config);
    oxSystem::InitGlobals();
    oxSound::InitMidi();
    headless::AddFile("MIDI/QUOLT1.MID", midi_pieces::OneNotePiece());
    headless::AddFile("MIDI/QUOLT2.MID", midi_pieces::OneNotePiece());
    headless::ClearLog();
  }

  static void DeliverNotices() {
    plat::Event event;
    while (plat::PollEvent(&event)) WndProc(event);
  }

  // The sequencer steps since the last call, as "Open 1", "Seek", "Status".
  static Steps TakeSteps() {
    Steps out;
    for (const auto& entry : headless::Log()) {
      const std::string kind = headless::LogKindName(entry.kind);
      if (kind.rfind("Music", 0) != 0) continue;
      std::string step = kind.substr(5);
      if (entry.kind == headless::LogKind::MusicOpen) step += " " + std::to_string(entry.a);
      out.push_back(step);
    }
    headless::ClearLog();
    return out;
  }

  static void PlayToTheEnd() {
    headless::AdvanceMs(10000);
    plat::GetMusicMode();  // the sequencer notices its end when it is next asked
    headless::ClearLog();
  }
};

TEST_F(MidiTest, EachCallSendsItsSteps) {
  oxSound::PlayMidi("MIDI/QUOLT1.MID", 1);
  EXPECT_EQ(TakeSteps(), (Steps{"Open 1", "Seek", "Play"}));
  EXPECT_EQ(MidiOpen, 1);
  EXPECT_EQ(MidiLoop, 1);
  EXPECT_EQ(headless::OpenMusicPath(), oxSystem::GetExeDir(0) + "MIDI/QUOLT1.MID");

  oxSound::PlayMidi("MIDI/QUOLT2.MID", 0);
  EXPECT_EQ(TakeSteps(), (Steps{"Stop", "Close", "Open 1", "Seek", "Play"}));
  EXPECT_EQ(MidiLoop, 0);
  EXPECT_EQ(headless::OpenMusicPath(), oxSystem::GetExeDir(0) + "MIDI/QUOLT2.MID");

  oxSound::StopMidi();
  EXPECT_EQ(TakeSteps(), (Steps{"Stop", "Close"}));
  EXPECT_EQ(MidiOpen, 0);
  oxSound::StopMidi();
  EXPECT_EQ(TakeSteps(), Steps{});
}

TEST_F(MidiTest, ALoopingPieceStartsAgainFromItsBeginningEachTimeItEnds) {
  oxSound::PlayMidi("MIDI/QUOLT1.MID", 1);
  TakeSteps();
  for (int loop = 0; loop < 3; ++loop) {
    SCOPED_TRACE(loop);
    headless::FinishMusic();
    DeliverNotices();
    EXPECT_EQ(TakeSteps(), (Steps{"Status", "Seek", "Play"}));
    EXPECT_STREQ(MidiStatus, "stopped");
    EXPECT_EQ(plat::GetMusicMode(), plat::MusicMode::Playing);
    headless::ClearLog();
  }
}

TEST_F(MidiTest, APieceThatDoesNotLoopIsClosedAtItsEnd) {
  oxSound::PlayMidi("MIDI/QUOLT2.MID", 0);
  TakeSteps();
  headless::FinishMusic();
  DeliverNotices();
  EXPECT_EQ(TakeSteps(), (Steps{"Status", "Stop", "Close"}));
  EXPECT_EQ(MidiOpen, 0);
}

TEST_F(MidiTest, NothingStartsAgainAfterAStop) {
  oxSound::PlayMidi("MIDI/QUOLT1.MID", 1);
  PlayToTheEnd();  // the end's notice waits in the queue
  oxSound::StopMidi();
  TakeSteps();
  DeliverNotices();
  EXPECT_EQ(TakeSteps(), Steps{});
  EXPECT_EQ(plat::GetMusicMode(), plat::MusicMode::NotOpen);
}

TEST_F(MidiTest, TheOldPiecesNoticesDoNotRestartANewerOne) {
  oxSound::PlayMidi("MIDI/QUOLT1.MID", 1);
  PlayToTheEnd();
  oxSound::PlayMidi("MIDI/QUOLT2.MID", 1);
  TakeSteps();
  DeliverNotices();
  // The stale end notice makes the engine ask, and the answer is "playing".
  EXPECT_EQ(TakeSteps(), Steps{"Status"});
  EXPECT_STREQ(MidiStatus, "playing");
  EXPECT_EQ(headless::OpenMusicPath(), oxSystem::GetExeDir(0) + "MIDI/QUOLT2.MID");
}

TEST_F(MidiTest, NoticesOtherThanASuccessfulEndAreIgnored) {
  oxSound::PlayMidi("MIDI/QUOLT1.MID", 1);
  TakeSteps();
  for (int code : {plat::MusicNoticeSuperseded, plat::MusicNoticeAborted, plat::MusicNoticeFailure}) {
    WndProc({plat::EventType::MusicNotice, code, 0});
  }
  EXPECT_EQ(TakeSteps(), Steps{});
}

TEST_F(MidiTest, APieceThatCannotBeOpenedIsSilentAndStillCountsAsOpen) {
  struct Row {
    const char* what;
    const char* file;
    bool fault;
    Steps steps;
  };
  for (const Row& row : {Row{"missing file", "MIDI/NONE.MID", false, {"Open 0", "Seek", "Play"}},
                         Row{"sequencer fails", "MIDI/QUOLT1.MID", true, {"Seek", "Play"}}}) {
    SCOPED_TRACE(row.what);
    oxSound::InitMidi();
    if (row.fault) headless::FailAt(plat::Fault::MusicOpen);
    headless::ClearLog();
    oxSound::PlayMidi(row.file, 1);
    EXPECT_EQ(TakeSteps(), row.steps);
    EXPECT_EQ(plat::GetMusicMode(), plat::MusicMode::NotOpen);
    EXPECT_EQ(MidiOpen, 1);
    EXPECT_EQ(headless::LogCount(headless::LogKind::MessageBox), 0);
    headless::ClearLog();
    oxSound::StopMidi();
    EXPECT_EQ(TakeSteps(), (Steps{"Stop", "Close"}));
  }
}

// A file that is there but holds no piece the synthesizer could play is
// refused before it sees it: one line says which and why, nothing plays, and
// the alias still counts as open.
TEST_F(MidiTest, AFileThatWillNotDoIsReportedWithItsReasonAndStillCountsAsOpen) {
  struct Row {
    const char* what;
    std::vector<std::uint8_t> bytes;
    const char* reason;
  };
  const Row rows[] = {
      {"cut short", CutPiece, nullptr},
      {"larger than a piece may be", std::vector<std::uint8_t>(MidiMaxFileBytes + 1, 0), "it is larger than a piece may be"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    oxSound::InitMidi();
    headless::AddFile("MIDI/QUOLT1.MID", row.bytes);
    headless::ClearLog();
    oxSound::PlayMidi("MIDI/QUOLT1.MID", 1);
    const std::vector<std::string> lines = ReportedLines();
    EXPECT_EQ(TakeSteps(), (Steps{"Open 0", "Seek", "Play"}));
    EXPECT_EQ(MidiOpen, 1);
    ASSERT_EQ(lines.size(), 1u);
    const std::string path = oxSystem::GetExeDir(0) + "MIDI/QUOLT1.MID";
    EXPECT_EQ(lines[0].rfind("the music " + path + " cannot be played (", 0), 0u) << lines[0];
    EXPECT_EQ(lines[0].find("(); "), std::string::npos) << lines[0];
    if (row.reason != nullptr) {
      EXPECT_NE(lines[0].find(row.reason), std::string::npos) << lines[0];
    }
    headless::ClearLog();
    for (int second = 0; second < 60; ++second) {
      headless::AdvanceMs(1000);
      DeliverNotices();
    }
    EXPECT_EQ(ReportedLines(), std::vector<std::string>{});
    oxSound::StopMidi();
    EXPECT_EQ(TakeSteps(), (Steps{"Stop", "Close"}));
  }
}

TEST_F(MidiTest, APieceTheSynthesizerRefusesIsClosedReportedOnceAndNotStartedAgain) {
  headless::RefuseMusic("MIDI/QUOLT1.MID", SynthesizerReason);
  oxSound::PlayMidi("MIDI/QUOLT1.MID", 1);
  EXPECT_EQ(TakeSteps(), (Steps{"Open 1", "Seek", "Play"}));
  headless::AdvanceMs(1);
  DeliverNotices();
  const std::vector<std::string> lines = ReportedLines();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0], "the music " + oxSystem::GetExeDir(0) + "MIDI/QUOLT1.MID cannot be played (the synthesizer " +
                          "refused it: " + SynthesizerReason + "); no music until the next piece");
  EXPECT_EQ(TakeSteps(), (Steps{"Status", "Stop", "Close"}));
  EXPECT_EQ(plat::GetMusicMode(), plat::MusicMode::NotOpen);
  EXPECT_EQ(MidiOpen, 1);
  EXPECT_EQ(headless::LogCount(headless::LogKind::MessageBox), 0);

  // The rest of the scene, its notices handed over as the main loop does.
  headless::ClearLog();
  for (int second = 0; second < 60; ++second) {
    headless::AdvanceMs(1000);
    DeliverNotices();
  }
  EXPECT_EQ(ReportedLines(), std::vector<std::string>{});
  EXPECT_EQ(TakeSteps(), Steps{});

  // A stop (T, the stage-3 clear) goes to a closed sequencer, harmlessly.
  oxSound::StopMidi();
  EXPECT_EQ(TakeSteps(), (Steps{"Stop", "Close"}));
  EXPECT_EQ(MidiOpen, 0);
}

// A piece that plays nothing gives no reason of the synthesizer's own: the
// line says only that it refused the piece.
TEST_F(MidiTest, APieceThatPlaysNothingWithoutAReasonIsReportedAsRefused) {
  Start(0);
  oxSound::PlayMidi("MIDI/QUOLT1.MID", 1);
  headless::AdvanceMs(1);
  DeliverNotices();
  const std::vector<std::string> lines = ReportedLines();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("cannot be played (the synthesizer refused it); no music until the next piece"),
            std::string::npos)
      << lines[0];
}

// The next piece the game plays is tried afresh: the same refused one (stage
// 1 of a new game) is reported again with its reason, and a good one (the
// ending's) plays and loops as ever.
TEST_F(MidiTest, AfterARefusedPieceTheNextPieceIsTried) {
  struct Row {
    const char* file;
    Steps afterItsEnd;
    std::size_t lines;
  };
  for (const Row& row : {Row{"MIDI/QUOLT1.MID", {"Status", "Stop", "Close"}, 1},
                         Row{"MIDI/QUOLT2.MID", {"Status", "Seek", "Play"}, 0}}) {
    SCOPED_TRACE(row.file);
    oxSound::InitMidi();
    headless::RefuseMusic("MIDI/QUOLT1.MID", SynthesizerReason);
    oxSound::PlayMidi("MIDI/QUOLT1.MID", 1);
    headless::AdvanceMs(1);
    DeliverNotices();
    headless::ClearLog();

    oxSound::PlayMidi(row.file, 1);
    EXPECT_EQ(TakeSteps(), (Steps{"Stop", "Close", "Open 1", "Seek", "Play"}));
    for (int end = 0; end < 3; ++end) {
      SCOPED_TRACE(end);
      headless::AdvanceMs(10000);
      DeliverNotices();
      const std::vector<std::string> lines = ReportedLines();
      EXPECT_EQ(lines.size(), end == 0 ? row.lines : 0u);
      for (const std::string& line : lines) EXPECT_NE(line.find(SynthesizerReason), std::string::npos) << line;
      EXPECT_EQ(TakeSteps(), end == 0 || row.lines == 0 ? row.afterItsEnd : Steps{});
    }
    oxSound::StopMidi();
  }
}

TEST_F(MidiTest, ARefusedPiecesLateNoticeLeavesANewerPieceAlone) {
  headless::RefuseMusic("MIDI/QUOLT1.MID", SynthesizerReason);
  oxSound::PlayMidi("MIDI/QUOLT1.MID", 1);
  headless::AdvanceMs(1);  // its notice waits in the queue
  oxSound::PlayMidi("MIDI/QUOLT2.MID", 1);
  TakeSteps();
  DeliverNotices();
  EXPECT_EQ(TakeSteps(), Steps{"Status"});
  EXPECT_STREQ(MidiStatus, "playing");
  EXPECT_EQ(ReportedLines(), std::vector<std::string>{});
  EXPECT_EQ(headless::OpenMusicPath(), oxSystem::GetExeDir(0) + "MIDI/QUOLT2.MID");
}

TEST_F(MidiTest, PathsOfAnyLengthOpen) {
  const std::string name = "MIDI/" + std::string(600, 'L') + ".MID";
  headless::AddFile(name, midi_pieces::OneNotePiece());
  oxSound::PlayMidi(name.c_str(), 1);
  EXPECT_EQ(TakeSteps(), (Steps{"Open 1", "Seek", "Play"}));
  EXPECT_EQ(headless::OpenMusicPath(), oxSystem::GetExeDir(0) + name);
}

// Stage 1 of the real program with a piece that cannot be played, cut short,
// refused by the synthesizer or of no length: over ten seconds of the stage
// the piece is played once, and one line tells of it; T and Enter start a new
// game, whose stage 1 tries the piece again and tells of it again, with the
// same reason.
class MidiInTheGameTest : public ProgramTest {};

TEST_F(MidiInTheGameTest, Stage1PlaysAPieceThatCannotBePlayedOnceAndSaysWhyEachGame) {
  struct Row {
    const char* what;
    std::uint32_t lengthMs;
    bool cut;
    bool refused;
    int opened;
  };
  for (const Row& row : {Row{"cut short", 60000, true, false, 0}, Row{"refused", 60000, false, true, 1},
                         Row{"no length", 0, false, false, 1}}) {
    SCOPED_TRACE(row.what);
    config_.musicLengthMs = row.lengthMs;
    ASSERT_TRUE(Boot());
    if (row.cut) headless::AddFile("MIDI/QUOLT1.MID", CutPiece);
    if (row.refused) headless::RefuseMusic("MIDI/QUOLT1.MID", SynthesizerReason);
    std::vector<std::string> lines;
    for (int game = 0; game < 2; ++game) {
      SCOPED_TRACE(game);
      if (game > 0) {
        harness::PressKey('T');
        harness::RunFrame();
        harness::ReleaseKey('T');
        harness::RunFrames(3);
      }
      headless::ClearLog();
      harness::RunFrames(3);
      harness::PressKey(plat::vk::Return);
      harness::RunFrame();
      harness::ReleaseKey(plat::vk::Return);
      harness::RunFrames(60 * 10);
      ASSERT_EQ(SceneNumber, SceneStage1);
      const auto opens = headless::LogOf(headless::LogKind::MusicOpen);
      ASSERT_EQ(opens.size(), 1u);
      EXPECT_EQ(opens[0].a, row.opened);
      EXPECT_EQ(headless::LogCount(headless::LogKind::MusicPlay), 1);
      const std::vector<std::string> gameLines = ReportedLines();
      ASSERT_EQ(gameLines.size(), 1u);
      EXPECT_EQ(plat::GetMusicMode(), plat::MusicMode::NotOpen);
      lines.push_back(gameLines[0]);
    }
    EXPECT_EQ(lines[1], lines[0]);
    if (row.refused) {
      EXPECT_NE(lines[0].find(SynthesizerReason), std::string::npos) << lines[0];
    }
  }
}

}  // namespace
