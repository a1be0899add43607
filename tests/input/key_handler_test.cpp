/*
 * Checks the input layer's key, mouse, joystick and text-input handling through the headless
 * platform. KeyHandlerTest puts counting functions in scene slots 1 and 4 before Boot and runs one
 * frame. It then zeroes the counters and the pause and continue-prompt flags and clears the
 * platform log, so each test sees only its own effects. Deliver drains queued events without
 * running a frame, so handler effects can be read straight after delivery; tests that need a scene
 * to run call RunFrame themselves. The two plain tests reset the headless platform themselves and
 * call the input functions directly.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app_frame.h"
#include "engine/ox_draw.h"
#include "engine/ox_input.h"
#include "engine/ox_sound.h"
#include "engine/ox_system.h"
#include "game/enemies/enemy_state.h"
#include "game/player/player_state.h"
#include "game/session/session_state.h"
#include "platform/headless/headless.h"
#include "platform/window.h"
#include "tests/support/program_fixture.h"
#include "tools/harness/program_harness.h"

namespace {

// Frames run per scene slot, indexed like SceneTable; only slots 1 and 4 are counted.
int sceneFrames[SceneTableSize];
int titleFirstFrames = 0;

void CountingTitle() {
  ++sceneFrames[1];
  // Counts frames run with SceneChanged set; the T test uses this to see that the title starts as
  // a first frame.
  if (SceneChanged != 0) ++titleFirstFrames;
}
void CountingEnding() { ++sceneFrames[4]; }

class KeyHandlerTest : public ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    SceneTable[1] = CountingTitle;
    SceneTable[4] = CountingEnding;
    ASSERT_TRUE(Boot());
    ASSERT_TRUE(harness::RunFrame());
    for (int& n : sceneFrames) n = 0;
    titleFirstFrames = 0;
    Paused = 0;
    GameOverShown = 0;
    // A file that begins with the standard MIDI header tag, so PlayMidi in the music tests has
    // something to open.
    headless::AddFile("MIDI/QUOLT2.MID", {'M', 'T', 'h', 'd'});
    headless::ClearLog();
  }

  static void Deliver() { ASSERT_TRUE(harness::DrainEvents()); }

  // Returns the index of the first log entry of this kind, or -1 if there is none, so the order of
  // calls can be compared.
  static int LogIndex(headless::LogKind kind) {
    const auto log = headless::Log();
    for (std::size_t i = 0; i < log.size(); ++i) {
      if (log[i].kind == kind) return static_cast<int>(i);
    }
    return -1;
  }
};

TEST_F(KeyHandlerTest, LastKeyIsTheLastKeyDownUntilThatKeyGoesUp) {
  struct Step {
    plat::EventType type;
    int key;
    bool repeat;
    int lastKey;
  };
  const Step steps[] = {
      {plat::EventType::KeyDown, 'Y', false, 'Y'},
      {plat::EventType::KeyDown, 'Y', true, 'Y'},
      {plat::EventType::KeyDown, plat::vk::Return, false, plat::vk::Return},
      {plat::EventType::KeyUp, 'Y', false, plat::vk::Return},  // another key's release changes nothing
      {plat::EventType::KeyDown, 'Y', true, 'Y'},              // an auto-repeat takes it back
      {plat::EventType::KeyUp, 'Y', false, 0},
      {plat::EventType::KeyDown, plat::vk::Space, false, plat::vk::Space},
  };
  for (const Step& step : steps) {
    // The third field is the repeat flag, so a KeyDown with 1 is an auto-repeat.
    headless::PushEvent({step.type, step.key, step.repeat ? 1 : 0});
    Deliver();
    EXPECT_EQ(LastKey, step.lastKey);
  }
}

TEST_F(KeyHandlerTest, STogglesPauseAtTheRepeatRate) {
  harness::PressKey('S');
  Deliver();
  EXPECT_EQ(Paused, 1);
  // Each auto-repeat toggles too: a press and then three repeats make four toggles, 0 to 1 to 0 to
  // 1 to 0.
  for (int repeat = 0; repeat < 3; ++repeat) headless::PushKeyDown('S', true);
  Deliver();
  EXPECT_EQ(Paused, 0);
  // A release does not toggle, and it clears LastKey because S was the last key down.
  harness::ReleaseKey('S');
  Deliver();
  EXPECT_EQ(Paused, 0);
  EXPECT_EQ(LastKey, 0);
}

TEST_F(KeyHandlerTest, SDoesNothingWhileTheContinuePromptIsUp) {
  GameOverShown = 1;
  Paused = 1;
  harness::PressKey('S');
  Deliver();
  // Pause is left alone while GameOverShown is set, but LastKey is still recorded.
  EXPECT_EQ(Paused, 1);
  EXPECT_EQ(LastKey, 'S');
}

TEST_F(KeyHandlerTest, TStopsTheMusicResetsTheGameAndShowsTheTitle) {
  // Starts from the ending scene with music playing and every option changed, so each reset below
  // can be seen.
  SceneNumber = 4;
  PreviousScene = 0;
  ASSERT_TRUE(harness::RunFrame());
  oxSound::PlayMidi("MIDI/QUOLT2.MID", 1);
  Paused = 1;
  MouseControl = 1;
  KeyboardControl = 0;
  ExplosionStyle = 0;
  NoDeathMode = 1;
  ShipType = 1;
  Score = 1234;
  // Cleared so that only the stop and close caused by T are counted.
  headless::ClearLog();

  harness::PressKey('T');
  Deliver();
  EXPECT_EQ(MidiOpen, 0);
  EXPECT_EQ(headless::LogCount(headless::LogKind::MusicStop), 1);
  EXPECT_EQ(headless::LogCount(headless::LogKind::MusicClose), 1);
  EXPECT_EQ(MouseControl, 0);
  EXPECT_EQ(KeyboardControl, 1);
  EXPECT_EQ(ExplosionStyle, 1);
  EXPECT_EQ(NoDeathMode, 0);
  EXPECT_EQ(ShipType, 0);
  EXPECT_EQ(Paused, 0);
  EXPECT_EQ(Score, 0);
  EXPECT_EQ(SceneNumber, 1);
  EXPECT_EQ(PreviousScene, 0);
  EXPECT_EQ(TransitionRecord.TransitionStep, 0);

  ASSERT_TRUE(harness::RunFrame());
  EXPECT_EQ(sceneFrames[1], 1);
  EXPECT_EQ(titleFirstFrames, 1);
}

TEST_F(KeyHandlerTest, EscapeStopsTheMusicBeforeTheWindowCloses) {
  oxSound::PlayMidi("MIDI/QUOLT2.MID", 1);
  headless::ClearLog();
  harness::PressKey(plat::vk::Escape);
  // Escape ends the run over idle turns; 100 turns is the cap if it never ends.
  for (int turn = 0; turn < 100 && !harness::Ended(); ++turn) harness::RunIdleTurns(1);
  EXPECT_TRUE(harness::Ended());
  EXPECT_EQ(MidiOpen, 0);
  EXPECT_EQ(WaitTable[1].armed, 1);
  const int stop = LogIndex(headless::LogKind::MusicStop);
  const int close = LogIndex(headless::LogKind::MusicClose);
  const int destroy = LogIndex(headless::LogKind::WindowDestroy);
  ASSERT_GE(stop, 0);
  ASSERT_GE(destroy, 0);
  // stop is known to be non-negative, so these comparisons also fail if close is missing.
  EXPECT_LT(stop, close);
  EXPECT_LT(close, destroy);
}

TEST_F(KeyHandlerTest, TheMouseGivesItsPositionAndHeldButtons) {
  struct Step {
    plat::Event event;
    int x, y, left, right;
  };
  const Step steps[] = {
      {{plat::EventType::MouseMove, 120, 340}, 120, 340, 0, 0},
      {{plat::EventType::LeftButtonDown}, 120, 340, 1, 0},
      {{plat::EventType::RightButtonDown}, 120, 340, 1, 1},
      {{plat::EventType::MouseMove, 5, 6}, 5, 6, 1, 1},
      {{plat::EventType::LeftButtonUp}, 5, 6, 0, 1},
      {{plat::EventType::RightButtonUp}, 5, 6, 0, 0},
      // The second press of a double click sets nothing, and its release clears.
      {{plat::EventType::LeftButtonDown}, 5, 6, 1, 0},
      {{plat::EventType::LeftButtonUp}, 5, 6, 0, 0},
      {{plat::EventType::LeftDoubleClick}, 5, 6, 0, 0},
      {{plat::EventType::RightDoubleClick}, 5, 6, 0, 0},
      // Without capture a release outside the window never arrives: still held.
      {{plat::EventType::RightButtonDown}, 5, 6, 0, 1},
      {{plat::EventType::MouseMove, 359, 0}, 359, 0, 0, 1},
  };
  int n = 0;
  for (const Step& step : steps) {
    SCOPED_TRACE(n++);
    headless::PushEvent(step.event);
    Deliver();
    // Button events carry no position, so MouseX and MouseY keep the last move's values.
    EXPECT_EQ(MouseX, step.x);
    EXPECT_EQ(MouseY, step.y);
    EXPECT_EQ(MouseLeftHeld, step.left);
    EXPECT_EQ(MouseRightHeld, step.right);
  }
}

TEST(JoystickTest, BothJoysticksAreAskedOnceAndAMissingOneReadsZero) {
  headless::Reset();
  headless::SetJoystick(0, true, 1200, 64000);
  headless::SetJoystick(1, false, 5, 5);
  // Preset so the test shows that a missing joystick overwrites an old reading with 0.
  JoystickX[1] = 77;
  oxInput::InitJoystick();
  EXPECT_EQ(JoystickX[0], 1200);
  EXPECT_EQ(JoystickY[0], 64000);
  EXPECT_EQ(JoystickX[1], 0);
  EXPECT_EQ(JoystickY[1], 0);
  // One refresh serves both sticks, followed by one read for each.
  EXPECT_EQ(headless::LogCount(headless::LogKind::JoystickRefresh), 1);
  EXPECT_EQ(headless::LogCount(headless::LogKind::JoystickRead), 2);
}

TEST(TextInputTest, EndingTextInputSwitchesItOffAndForgetsTheLastKey) {
  headless::Reset();
  LastKey = 'Q';
  oxInput::EndTextInput();
  // Ending text input also logs exactly one TextInput entry, whose a field is 0.
  EXPECT_EQ(LastKey, 0);
  const auto log = headless::LogOf(headless::LogKind::TextInput);
  ASSERT_EQ(log.size(), 1u);
  EXPECT_EQ(log[0].a, 0);
}

}  // namespace
