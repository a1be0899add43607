#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app_frame.h"
#include "engine/ox_draw.h"
#include "engine/ox_input.h"
#include "engine/ox_system.h"
#include "game/backgrounds/background_state.h"
#include "game/ending/ending_scene.h"
#include "game/player/player_state.h"
#include "game/scenes/scene_switch.h"
#include "game/session/session_state.h"
#include "game/weapons/weapon_state.h"
#include "layouts/layout.h"
#include "platform/headless/headless.h"
#include "platform/window.h"
#include "projectiles/shared/asset_handles.h"
#include "tests/game/play_fixture.h"
#include "tests/support/blit_recorder.h"
#include "tools/harness/program_harness.h"

namespace {

const int X0 = layout::X0;

// What one frame of the ending showed, from its blits and its text.
struct Shown {
  int stars = 0;
  bool lap = false;  // the logo, drawn with the ship
  bool ranking = false;
  int creditLines = 0;
  bool firstPicture = false;
  bool secondPicture = false;
};

Shown Watch(const BlitRecorder& blits) {
  Shown shown;
  for (const BlitCall& call : blits.Calls()) {
    if (call.object == ImgMymy && call.top == 70 && call.right - call.left == 3) ++shown.stars;
    if (call == KeyedBlit(X0 + 30, 100, ImgMygoodn, 0, 0, 300, 100)) shown.lap = true;
    if (call.object == ImgRanking1) shown.ranking = true;
    if (call == KeyedBlit(X0, layout::DY, ImgQxcg1, 0, 0, 360, 480)) shown.firstPicture = true;
    if (call == KeyedBlit(X0, layout::DY, ImgQxcg2, 0, 0, 360, 480)) shown.secondPicture = true;
  }
  shown.creditLines = headless::LogCount(headless::LogKind::TextRender);
  return shown;
}

int ActiveShots() {
  int active = 0;
  for (const PlayerShotRecord& shot : PlayerShotPoolD) active += shot.Active != 0 ? 1 : 0;
  return active;
}

// A game that has just cleared stage 3: the three resets of a new game, a
// score, and the ending scene set to run from the next frame.
class EndingTest : public PlayTest {
 protected:
  void SetUp() override {
    PlayTest::SetUp();
    Score = 23456789;
    HighScore = 23456789;
    PlayerStock = 2;
    ShipType = 1;
    KeyboardControl = 1;
    LastKey = 0;
    for (int& state : KeyStateTable) state = KeyUp;
    SwitchScene(SceneEnding);
    headless::ClearLog();
  }

  // One frame of the ending called directly at a clock the frame time does
  // not move.
  static Shown FrameAtClock(float clock) {
    SceneChanged = 0;
    StageClock = clock;
    FrameDelta = 0.0f;
    headless::ClearLog();
    BlitRecorder blits;
    UpdateEndingScene();
    return Watch(blits);
  }

  static void ExpectBackAtTitleWithANewGame() {
    EXPECT_EQ(SceneNumber, SceneTitle);
    EXPECT_EQ(TransitionRecord.TransitionType, 3);
    EXPECT_EQ(TransitionRecord.TransitionSteps, 60);
    EXPECT_EQ(TransitionRecord.TransitionStep, 60);
    EXPECT_EQ(TransitionRecord.TransitionDirection, -1);
    EXPECT_EQ(Score, 0);
    EXPECT_EQ(PlayerStock, layout::NewGameStock);
    EXPECT_EQ(StageClock, 0.0f);
    EXPECT_EQ(SceneFrameCounter, 0);
    EXPECT_EQ(PlayerX, static_cast<float>(X0 + 150));
    EXPECT_EQ(ActiveShots(), 0);
    EXPECT_EQ(BackgroundLayer1[1].y, static_cast<float>(-480 + layout::DY));
  }
};

// The clock starts again at 0 whatever the clear left, runs at 18 a second,
// and the ending's music starts once, on its first frame, looping.
TEST_F(EndingTest, TheFirstFrameStartsTheClockAndTheMusicOnce) {
  StageClock = 777.0f;
  ASSERT_TRUE(harness::RunFrame());
  EXPECT_EQ(StageClock, 18.0f * FrameDelta);
  EXPECT_EQ(SceneFrameCounter, 1);
  const std::vector<headless::LogEntry> opened = headless::LogOf(headless::LogKind::MusicOpen);
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_NE(opened[0].text.find("MIDI/QUOLT2.MID"), std::string::npos) << opened[0].text;
  EXPECT_EQ(headless::LogCount(headless::LogKind::MusicPlay), 1);
  EXPECT_EQ(MidiLoop, 1);

  const float clock = StageClock;
  ASSERT_EQ(harness::RunFrames(120), 120);
  EXPECT_EQ(headless::LogCount(headless::LogKind::MusicOpen), 1);
  EXPECT_EQ(SceneFrameCounter, 121);
  EXPECT_GT(StageClock, clock + 18.0f * 1.9f);
  EXPECT_EQ(SceneNumber, SceneEnding);
}

TEST_F(EndingTest, TheFrameCounterComesRoundBeforeOneHundredAndOneMillion) {
  ASSERT_TRUE(harness::RunFrame());
  SceneFrameCounter = 100999997;
  ASSERT_TRUE(harness::RunFrame());
  EXPECT_EQ(SceneFrameCounter, 100999998);
  ASSERT_TRUE(harness::RunFrame());
  EXPECT_EQ(SceneFrameCounter, 0);
  headless::ClearLog();
  // Coming round to 1 starts the music again from the top.
  ASSERT_TRUE(harness::RunFrame());
  EXPECT_EQ(SceneFrameCounter, 1);
  EXPECT_EQ(headless::LogCount(headless::LogKind::MusicOpen), 1);
}

// Each window of the timeline at both of its bounds, and the gaps between
// them, which show only the stars.
TEST_F(EndingTest, EachPartOfTheTimelineShowsBetweenItsBounds) {
  struct Case {
    float clock;
    bool lap, ranking;
    int lines;
    bool first, second;
  };
  const Case cases[] = {
      {0.0f, true, false, 0, false, false},     {300.0f, true, false, 0, false, false},
      {300.5f, false, false, 0, false, false},  {301.0f, false, true, 0, false, false},
      {500.0f, false, true, 0, false, false},   {500.5f, false, false, 0, false, false},
      {501.0f, false, false, 7, false, false},  {700.0f, false, false, 7, false, false},
      {700.5f, false, false, 0, false, false},  {701.0f, false, false, 0, true, false},
      {900.0f, false, false, 0, true, false},   {900.5f, false, false, 0, false, false},
      {901.0f, false, false, 0, false, true},   {1100.0f, false, false, 0, false, true},
      {1100.5f, false, false, 0, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.clock);
    const Shown shown = FrameAtClock(c.clock);
    EXPECT_EQ(shown.stars, StarCount);
    EXPECT_EQ(shown.lap, c.lap);
    EXPECT_EQ(shown.ranking, c.ranking);
    EXPECT_EQ(shown.creditLines, c.lines);
    EXPECT_EQ(shown.firstPicture, c.first);
    EXPECT_EQ(shown.secondPicture, c.second);
    EXPECT_EQ(SceneNumber, SceneEnding);
  }
}

// Seven lines of 12-pixel Gothic, white on navy, 20 pixels apart from y 180
// at X0 + 60 in every layout.
TEST_F(EndingTest, TheCreditsAreSevenLinesTwentyPixelsApart) {
  const Shown shown = FrameAtClock(600.0f);
  ASSERT_EQ(shown.creditLines, CreditLineCount);
  const std::vector<headless::LogEntry> lines = headless::LogOf(headless::LogKind::TextRender);
  for (int i = 0; i < CreditLineCount; ++i) {
    EXPECT_EQ(lines[i].text, CreditLines[i]);
    EXPECT_EQ(lines[i].b, 12);
    EXPECT_GT(lines[i].a, 0);
    EXPECT_LE(X0 + 60 + lines[i].a, X0 + 360) << "line " << i << " runs out of the field";
  }
  // The headless font's boxes: each line's first character has its top-left
  // ink one pixel in from the line's corner, on the navy box.
  for (int i = 0; i < CreditLineCount; ++i) {
    const int y = 180 + 20 * i;
    EXPECT_EQ(oxDraw::RgbFromPixel(PlayTest::RawPixel(BackSurface, X0 + 61, y + 1)), 0xFFFFFFu) << "line " << i;
    EXPECT_EQ(oxDraw::RgbFromPixel(PlayTest::RawPixel(BackSurface, X0 + 60, y)), 0x000080u) << "line " << i;
  }
}

TEST_F(EndingTest, EachFrameRestsTenMillisecondsAfterItsPresent) {
  for (float clock : {100.0f, 600.0f}) {
    FrameAtClock(clock);
    const std::vector<headless::LogEntry> log = headless::Log();
    int present = -1;
    int rest = -1;
    for (int i = 0; i < static_cast<int>(log.size()); ++i) {
      if (log[i].kind == headless::LogKind::Present) present = i;
      if (log[i].kind == headless::LogKind::Sleep && log[i].a == 10 && present >= 0) rest = i;
    }
    ASSERT_GE(present, 0);
    EXPECT_GT(rest, present);
    EXPECT_EQ(VSyncWait, 1);
  }
}

// The timeline ends at 1101: the three resets, the 60-step transition from
// the last frame, and the title from the next frame on. The ending's music
// plays on.
TEST_F(EndingTest, AtElevenHundredAndOneTheEndingLeavesForTheTitle) {
  ASSERT_TRUE(harness::RunFrame());
  StageClock = 1100.9f;
  ASSERT_TRUE(harness::RunFrame());
  ExpectBackAtTitleWithANewGame();
  ASSERT_TRUE(harness::RunFrame());
  EXPECT_EQ(SceneNumber, SceneTitle);
  EXPECT_EQ(TitleCounter, 1);
  EXPECT_EQ(headless::LogCount(headless::LogKind::MusicStop), 0);
  EXPECT_EQ(headless::LogCount(headless::LogKind::MusicOpen), 1);
}

TEST_F(EndingTest, TheWholeTimelineTakesAboutSixtyOneSeconds) {
  int frames = 0;
  while (SceneNumber == SceneEnding && frames < 5000) {
    ASSERT_TRUE(harness::RunFrame());
    ++frames;
  }
  EXPECT_EQ(SceneNumber, SceneTitle);
  EXPECT_NEAR(frames, 1101 * 60 / 18, 3);
}

// Space leaves at any moment, the first frame included; on the frame the
// timeline ends it runs the same sequence a second time, to the same end.
TEST_F(EndingTest, SpaceLeavesAtAnyMomentWithTheResetsAndTransition) {
  for (float clock : {-1.0f, 150.0f, 300.5f, 400.0f, 600.0f, 800.0f, 1000.0f, 1100.9f}) {
    SCOPED_TRACE(clock);
    ASSERT_TRUE(Boot());
    ResetPlayerAndEnemies();
    KeyboardControl = 1;
    Score = 5000;
    PlayerStock = 3;
    SwitchScene(SceneEnding);
    if (clock >= 0.0f) {
      ASSERT_TRUE(harness::RunFrame());
      StageClock = clock;
    }
    TransitionRecord = {};
    harness::PressKey(plat::vk::Space);
    ASSERT_TRUE(harness::RunFrame());
    EXPECT_EQ(LastKey, plat::vk::Space);
    ExpectBackAtTitleWithANewGame();
    harness::ReleaseKey(plat::vk::Space);
    ASSERT_TRUE(harness::RunFrame());
    EXPECT_EQ(SceneNumber, SceneTitle);
  }
}

// In the lap the ship answers the arrows and fires; afterwards the keys do
// nothing, as nothing moves or draws it.
TEST_F(EndingTest, TheShipFliesAndFiresInTheLapOnly) {
  ASSERT_TRUE(harness::RunFrame());
  PlaceShip(150.0f, 300.0f);
  harness::PressKey(plat::vk::Left);
  harness::PressKey('C');
  ASSERT_EQ(harness::RunFrames(20), 20);
  EXPECT_LT(PlayerX, static_cast<float>(X0 + 150) - 20.0f);
  EXPECT_GT(ActiveShots(), 0);
  {
    // The ship is drawn where the last frame's movement left it.
    const BlitCall ship = KeyedBlit(ShipX(), ShipY(), ImgMyme1, 180, 0, 240, 70);
    BlitRecorder blits;
    ASSERT_TRUE(harness::RunFrame());
    EXPECT_EQ(blits.CallsOf(ImgMyme1), std::vector<BlitCall>{ship});
  }

  StageClock = 310.0f;
  const float x = PlayerX;
  ASSERT_EQ(harness::RunFrames(10), 10);
  EXPECT_EQ(PlayerX, x);
  harness::ReleaseKey(plat::vk::Left);
  harness::ReleaseKey('C');
}

}  // namespace
