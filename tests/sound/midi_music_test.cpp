#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app_frame.h"
#include "engine/ox_sound.h"
#include "engine/ox_system.h"
#include "platform/faults.h"
#include "platform/headless/headless.h"
#include "platform/music.h"
#include "platform/window.h"

namespace {

using Steps = std::vector<std::string>;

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

TEST_F(MidiTest, PathsOfAnyLengthOpen) {
  const std::string name = "MIDI/" + std::string(600, 'L') + ".MID";
  headless::AddFile(name, {'M', 'T', 'h', 'd'});
  oxSound::PlayMidi(name.c_str(), 1);
  EXPECT_EQ(TakeSteps(), (Steps{"Open 1", "Seek", "Play"}));
  EXPECT_EQ(headless::OpenMusicPath(), oxSystem::GetExeDir(0) + name);
}

}  // namespace
