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
#include "tests/support/program_fixture.h"
#include "tools/harness/program_harness.h"

namespace {

using Steps = std::vector<std::string>;

// A piece cut short inside its header: the sequencer opens it, and the
// synthesizer refuses it once a play starts, so each play ends at once.
const std::vector<std::uint8_t> CutPiece = {'M', 'T'};

std::vector<std::string> ReportedLines() {
  std::vector<std::string> lines;
  for (const auto& entry : headless::LogOf(headless::LogKind::ReportLine)) lines.push_back(entry.text);
  return lines;
}

// The music engine over a headless sequencer whose pieces last 10 s; notices
// reach the window procedure as the main loop would hand them over.
class MidiTest : public ::testing::Test {
 protected:
  void SetUp() override {
    headless::Config config;
    config.musicLengthMs = 10000;
    headless::Reset(config);
    oxSystem::InitGlobals();
    oxSound::InitMidi();
    headless::AddFile("MIDI/QUOLT1.MID", {'M', 'T', 'h', 'd'});
    headless::AddFile("MIDI/QUOLT2.MID", {'M', 'T', 'h', 'd'});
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

TEST_F(MidiTest, APieceTheSynthesizerRefusesIsClosedReportedOnceAndNotStartedAgain) {
  headless::AddFile("MIDI/QUOLT1.MID", CutPiece);
  oxSound::PlayMidi("MIDI/QUOLT1.MID", 1);
  EXPECT_EQ(TakeSteps(), (Steps{"Open 1", "Seek", "Play"}));
  headless::AdvanceMs(1);
  DeliverNotices();
  const std::vector<std::string> lines = ReportedLines();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find(oxSystem::GetExeDir(0) + "MIDI/QUOLT1.MID"), std::string::npos) << lines[0];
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

// The next piece the game plays is tried afresh: the same refused one (stage
// 1 of a new game) is reported again, and a good one (the ending's) plays and
// loops as ever.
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
    headless::AddFile("MIDI/QUOLT1.MID", CutPiece);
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
      EXPECT_EQ(ReportedLines().size(), end == 0 ? row.lines : 0u);
      EXPECT_EQ(TakeSteps(), end == 0 || row.lines == 0 ? row.afterItsEnd : Steps{});
    }
    oxSound::StopMidi();
  }
}

TEST_F(MidiTest, ARefusedPiecesLateNoticeLeavesANewerPieceAlone) {
  headless::AddFile("MIDI/QUOLT1.MID", CutPiece);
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
  headless::AddFile(name, {'M', 'T', 'h', 'd'});
  oxSound::PlayMidi(name.c_str(), 1);
  EXPECT_EQ(TakeSteps(), (Steps{"Open 1", "Seek", "Play"}));
  EXPECT_EQ(headless::OpenMusicPath(), oxSystem::GetExeDir(0) + name);
}

// Stage 1 of the real program with a piece that plays nothing, cut short or
// of no length: over ten seconds of the stage the piece is played once, and
// one line tells of it.
class MidiInTheGameTest : public ProgramTest {};

TEST_F(MidiInTheGameTest, Stage1PlaysAPieceThatPlaysNothingOnceAndSaysSoOnce) {
  struct Row {
    const char* what;
    std::uint32_t lengthMs;
    bool cut;
  };
  for (const Row& row : {Row{"cut short", 60000, true}, Row{"no length", 0, false}}) {
    SCOPED_TRACE(row.what);
    config_.musicLengthMs = row.lengthMs;
    ASSERT_TRUE(Boot());
    if (row.cut) headless::AddFile("MIDI/QUOLT1.MID", CutPiece);
    harness::RunFrames(3);
    harness::PressKey(plat::vk::Return);
    harness::RunFrame();
    harness::ReleaseKey(plat::vk::Return);
    harness::RunFrames(60 * 10);
    ASSERT_EQ(SceneNumber, SceneStage1);
    EXPECT_EQ(headless::LogCount(headless::LogKind::MusicOpen), 1);
    EXPECT_EQ(headless::LogCount(headless::LogKind::MusicPlay), 1);
    EXPECT_EQ(headless::LogCount(headless::LogKind::ReportLine), 1);
    EXPECT_EQ(plat::GetMusicMode(), plat::MusicMode::NotOpen);
  }
}

}  // namespace
