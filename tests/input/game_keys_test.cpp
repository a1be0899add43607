/*
 * Drives the game's key poll through the headless platform one frame at a time and checks what it
 * writes: the per-key state table, the ship velocity and the fire cyclers. SetUp puts PollingScene
 * in scene slot 1 before Boot, so each harness frame presents, zeroes velocity, clears the fired
 * record and calls ReadGameKeys. The fire cyclers are replaced with lambdas that append a letter
 * to the shared fired string, so a test can read which volleys fired in the last frame and in what
 * order. Frame drains queued key events before running the frame, so presses and releases made by
 * a test reach the next poll.
 */
#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

#include "engine/app_frame.h"
#include "engine/ox_draw.h"
#include "engine/ox_input.h"
#include "game/player/player_state.h"
#include "game/scenes/scene_switch.h"
#include "platform/headless/headless.h"
#include "platform/window.h"
#include "tests/support/program_fixture.h"
#include "tools/harness/program_harness.h"

namespace {

std::string fired;  // the cyclers called in the last frame, in order

// Counts polls that ran while TransitionStep was nonzero after Present; the real-transition test
// zeroes it before switching scenes and reads it afterwards.
int pollsDuringTransition = 0;

// A game frame as a stage runs it: the present (which advances a running
// transition), then the player's movement: velocity zeroed and the poll.
void PollingScene() {
  oxDraw::Present();
  PlayerVelX = 0.0f;
  PlayerVelY = 0.0f;
  fired.clear();
  // This is checked after Present, so a frame in which Present ends the transition is not counted.
  if (TransitionRecord.TransitionStep != 0) ++pollsDuringTransition;
  ReadGameKeys();
}

class GameKeysTest : public ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    SceneTable[1] = PollingScene;
    ASSERT_TRUE(Boot());
    // Every entry starts Up after Boot, so a test's first press reads Pressed rather than
    // following an earlier state.
    for (int& state : KeyStateTable) state = KeyUp;
    TransitionRecord.TransitionStep = 0;
    MouseLeftHeld = 0;
    MouseRightHeld = 0;
    // The lambdas capture nothing, so they record into the namespace-scope fired string.
    FireCyclers.CycleShotVolleyA = [] { fired += 'A'; };
    FireCyclers.CycleShotVolleyB = [] { fired += 'B'; };
    FireCyclers.CycleShotVolleyC = [] { fired += 'C'; };
    FireCyclers.CycleShotVolleyD = [] { fired += 'D'; };
    FireCyclers.CycleBombVolley = [] { fired += 'M'; };
  }

  void TearDown() override {
    // Restoring an empty table keeps these test lambdas from reaching later tests that share the
    // global.
    FireCyclers = FireCyclerTable();
    TransitionRecord.TransitionStep = 0;
    ProgramTest::TearDown();
  }

  // The keys pressed and released since the last frame are taken first.
  static void Frame() {
    // An ASSERT here returns only from Frame, not from the calling test, which keeps running after
    // a failed frame.
    ASSERT_TRUE(harness::DrainEvents());
    ASSERT_TRUE(harness::RunFrame());
  }

  // Presses every key without releasing it; the presses reach the game on the next Frame.
  static void Hold(std::initializer_list<int> keys) {
    for (int key : keys) harness::PressKey(key);
  }
};

TEST_F(GameKeysTest, AKeyStateFollowsItsKeyFromPollToPoll) {
  struct Step {
    bool down;
    int state;
  };
  // Pressed again right after a release, a key reads held at once.
  const Step steps[] = {{true, KeyPressed}, {true, KeyHeld},  {false, KeyReleased}, {false, KeyUp},
                        {true, KeyPressed}, {false, KeyReleased}, {true, KeyHeld},  {true, KeyHeld}};
  // Tracks the key's current state so a press or release is sent only when a step changes it,
  // never twice in a row.
  bool down = false;
  for (int frame = 0; frame < static_cast<int>(std::size(steps)); ++frame) {
    const Step& step = steps[frame];
    if (step.down && !down) harness::PressKey(plat::vk::Left);
    if (!step.down && down) harness::ReleaseKey(plat::vk::Left);
    down = step.down;
    Frame();
    EXPECT_EQ(KeyStateTable[GameKeyLeft], step.state) << "frame " << frame;
  }
}

TEST_F(GameKeysTest, EveryKeyLandsInItsOwnEntry) {
  struct Row {
    int virtualKey;
    GameKey entry;
  };
  for (const Row& row : {Row{plat::vk::Left, GameKeyLeft}, Row{plat::vk::Right, GameKeyRight}, Row{plat::vk::Up, GameKeyUp},
                         Row{plat::vk::Down, GameKeyDown}, Row{'C', GameKeyC}, Row{plat::vk::Shift, GameKeyShift},
                         Row{'V', GameKeyV}, Row{plat::vk::Control, GameKeyCtrl}, Row{'B', GameKeyB}, Row{'N', GameKeyN},
                         Row{'M', GameKeyM}}) {
    SCOPED_TRACE(row.virtualKey);
    harness::PressKey(row.virtualKey);
    Frame();
    // Every other entry must stay Up, so a key that maps to the wrong entry or to two entries
    // fails here.
    for (int entry = 0; entry < GameKeyCount; ++entry) {
      EXPECT_EQ(KeyStateTable[entry], entry == row.entry ? KeyPressed : KeyUp) << entry;
    }
    harness::ReleaseKey(row.virtualKey);
    // Two frames after the release give Released and then Up, so the next row starts with all
    // entries Up.
    Frame();
    Frame();
  }
}

TEST_F(GameKeysTest, PolledKeysReadUpWhileATransitionRuns) {
  Hold({plat::vk::Left, 'N'});
  Frame();
  Frame();
  ASSERT_EQ(KeyStateTable[GameKeyLeft], KeyHeld);
  // Set directly rather than through a scene switch, so only the poll's handling of a nonzero step
  // is tested.
  TransitionRecord.TransitionStep = 5;
  for (int i = 0; i < 3; ++i) {
    Frame();
    EXPECT_EQ(KeyStateTable[GameKeyLeft], KeyUp);
    EXPECT_EQ(PlayerVelX, 0.0f);
    EXPECT_EQ(fired, "");
  }
  TransitionRecord.TransitionStep = 0;
  // With the step back at 0, keys read live again: Left, still down, goes from Up to Pressed, and
  // Pressed neither moves nor fires.
  Frame();
  EXPECT_EQ(KeyStateTable[GameKeyLeft], KeyPressed);
  EXPECT_EQ(fired, "");
  // On its second frame Left reads Held, so the ship moves left, and N, held all along, fires
  // volley A.
  Frame();
  EXPECT_EQ(KeyStateTable[GameKeyLeft], KeyHeld);
  EXPECT_EQ(PlayerVelX, -ShipSpeed);
  EXPECT_EQ(fired, "A");
}

TEST_F(GameKeysTest, NoPolledKeyActsDuringARealTransitionAndFireResumesOneFrameAfterIt) {
  Hold({plat::vk::Up, 'B'});
  Frame();
  Frame();
  ASSERT_EQ(fired, "C");
  pollsDuringTransition = 0;
  // A real switch lets Present step the transition; the cap of 100 frames stops the loop if the
  // transition never ends.
  SwitchSceneWithSnapshot(SceneTitle, 26);
  int quietFrames = 0;
  while (TransitionRecord.TransitionStep != 0 && quietFrames < 100) {
    Frame();
    // The frame in which Present ends the transition polls live keys again, so it is checked on
    // its own after the loop.
    if (TransitionRecord.TransitionStep == 0) break;
    EXPECT_EQ(KeyStateTable[GameKeyUp], KeyUp);
    EXPECT_EQ(PlayerVelY, 0.0f);
    EXPECT_EQ(fired, "");
    ++quietFrames;
  }
  EXPECT_GE(pollsDuringTransition, 25);
  EXPECT_EQ(KeyStateTable[GameKeyB], KeyPressed);  // the poll that saw the end
  EXPECT_EQ(fired, "");
  // One frame later B is Held, so volley C fires and the held Up moves the ship.
  Frame();
  EXPECT_EQ(fired, "C");
  EXPECT_EQ(PlayerVelY, -ShipSpeed);
}

TEST_F(GameKeysTest, HeldArrowsSteerAndTheLaterOfTwoOppositesWins) {
  struct Row {
    std::vector<int> keys;
    float velX;
    float velY;
  };
  const Row rows[] = {
      {{plat::vk::Left}, -ShipSpeed, 0.0f},
      {{plat::vk::Right}, ShipSpeed, 0.0f},
      {{plat::vk::Up}, 0.0f, -ShipSpeed},
      {{plat::vk::Down}, 0.0f, ShipSpeed},
      {{plat::vk::Left, plat::vk::Right}, ShipSpeed, 0.0f},
      {{plat::vk::Up, plat::vk::Down}, 0.0f, ShipSpeed},
      {{plat::vk::Left, plat::vk::Up}, -ShipSpeed, -ShipSpeed},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.keys.size());
    // Keys go down in row order, so Right and Down are the later key of each opposite pair and set
    // the sign.
    for (int key : row.keys) harness::PressKey(key);
    Frame();
    EXPECT_EQ(PlayerVelX, 0.0f);  // a key's first frame down does not move the ship
    EXPECT_EQ(PlayerVelY, 0.0f);
    Frame();
    EXPECT_EQ(PlayerVelX, row.velX);
    EXPECT_EQ(PlayerVelY, row.velY);
    for (int key : row.keys) harness::ReleaseKey(key);
    Frame();
    Frame();
  }
}

TEST_F(GameKeysTest, FireKeysCallTheirCyclersInTheFireOrder) {
  struct Row {
    const char* what;
    std::vector<int> keys;
    int left;
    int right;
    const char* fired;
  };
  // Pressing every key traces the fire order: Shift D, Ctrl C, C D, V B, B C, N A, then M's bomb,
  // giving DCDBCAM.
  const Row rows[] = {
      {"every key", {plat::vk::Shift, plat::vk::Control, 'C', 'V', 'B', 'N', 'M'}, 0, 0, "DCDBCAM"},
      {"Shift and C advance D twice", {plat::vk::Shift, 'C'}, 0, 0, "DD"},
      {"Ctrl and B advance C twice", {plat::vk::Control, 'B'}, 0, 0, "CC"},
      {"left button fires as Shift", {}, 1, 0, "D"},
      {"right button fires as Ctrl", {}, 0, 1, "C"},
      {"left button and Shift fire once", {plat::vk::Shift}, 1, 0, "D"},
      {"M drops bombs", {'M'}, 0, 0, "M"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    for (int key : row.keys) harness::PressKey(key);
    // The buttons are written straight into the globals the poll reads, with no mouse events.
    MouseLeftHeld = row.left;
    MouseRightHeld = row.right;
    Frame();
    // Fire acts only on a key's second frame down, when it reads Held.
    Frame();
    EXPECT_EQ(fired, row.fired);
    for (int key : row.keys) harness::ReleaseKey(key);
    MouseLeftHeld = 0;
    MouseRightHeld = 0;
    Frame();
    Frame();
    // fired is cleared each frame, so this shows that nothing fired on the second frame after the
    // release.
    EXPECT_EQ(fired, "");
  }
}

TEST_F(GameKeysTest, AKeyTappedForOneFrameNeitherMovesNorFires) {
  Hold({plat::vk::Right, 'V'});
  Frame();
  harness::ReleaseKey(plat::vk::Right);
  harness::ReleaseKey('V');
  Frame();
  // A key released after one Pressed frame goes straight to Released and never reaches Held, so
  // there is no movement and no fire.
  EXPECT_EQ(KeyStateTable[GameKeyRight], KeyReleased);
  EXPECT_EQ(PlayerVelX, 0.0f);
  EXPECT_EQ(fired, "");
}

TEST_F(GameKeysTest, CyclersNotYetSetAreSkipped) {
  // An empty table leaves every cycler unset; the poll must still run and track keys when there is
  // no volley to call.
  FireCyclers = FireCyclerTable();
  Hold({'N', 'M'});
  Frame();
  Frame();
  EXPECT_EQ(KeyStateTable[GameKeyN], KeyHeld);
}

}  // namespace
