#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/app_frame.h"
#include "engine/ox_draw.h"
#include "engine/ox_input.h"
#include "projectiles/shared/asset_handles.h"
#include "projectiles/shared/boss_state.h"
#include "game/enemies/enemy_state.h"
#include "game/player/player_state.h"
#include "game/weapons/weapon_state.h"
#include "game/session/session_state.h"
#include "game/scenes/title_scene.h"
#include "layouts/layout.h"
#include "platform/headless/headless.h"
#include "tests/support/program_fixture.h"
#include "tools/harness/program_harness.h"

namespace {

std::vector<int> titleFramesSceneChanged;

// The title as the main loop calls it, noting what each frame saw.
void WatchedTitle() {
  titleFramesSceneChanged.push_back(SceneChanged);
  UpdateTitleScene();
}

std::uint32_t BackPixel(int x, int y) {
  return BackSurface->pixels32 != nullptr ? BackSurface->pixels32[y * BackSurface->pitch + x]
                                          : BackSurface->pixels16[y * BackSurface->pitch + x];
}

std::uint32_t ObjectPixel(int object, int x, int y) {
  const Surface* s = DrawObjectTable[object].surface;
  return s->pixels32 != nullptr ? s->pixels32[y * s->pitch + x] : s->pixels16[y * s->pitch + x];
}

class TitleTest : public ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    titleFramesSceneChanged.clear();
    SceneTable[1] = WatchedTitle;
    ASSERT_TRUE(Boot());
  }

  // A key pressed before the next frame and held through it.
  void PressForNextFrame(int key) {
    harness::PressKey(key);
    ASSERT_TRUE(harness::RunFrame());
  }
};

TEST_F(TitleTest, TheFirstFrameSetsUpKeyboardControlAndANewCounter) {
  TitleCounter = 77;
  MouseControl = 1;
  KeyboardControl = 0;
  ExplosionStyle = 0;
  NoDeathMode = 1;
  ShipType = 1;
  ASSERT_TRUE(harness::RunFrame());
  ASSERT_EQ(titleFramesSceneChanged, std::vector<int>{1});
  EXPECT_EQ(TitleCounter, 1);
  EXPECT_EQ(MouseControl, 0);
  EXPECT_EQ(KeyboardControl, 1);
  EXPECT_EQ(ExplosionStyle, 1);
  EXPECT_EQ(NoDeathMode, 0);
  EXPECT_EQ(ShipType, 0);

  // Later frames leave the flags alone.
  NoDeathMode = 1;
  ASSERT_TRUE(harness::RunFrame());
  EXPECT_EQ(titleFramesSceneChanged.back(), 0);
  EXPECT_EQ(NoDeathMode, 1);
  EXPECT_EQ(TitleCounter, 2);
}

TEST_F(TitleTest, TheCounterRunsToFourHundredSixtyAndStartsAgain) {
  ASSERT_TRUE(harness::RunFrame());
  EXPECT_EQ(TitleCounter, 1);
  TitleCounter = 458;
  const int expected[] = {459, 0, 1, 2};
  for (int counter : expected) {
    ASSERT_TRUE(harness::RunFrame());
    EXPECT_EQ(TitleCounter, counter);
  }
}

// The picture is drawn centred in the field every frame, whatever the
// counter, over a cleared screen.
TEST_F(TitleTest, TheTitlePictureFillsThePlayField) {
  ASSERT_NE(ImgTitlec, 0);
  // The first frame, and the frame on which the counter comes round.
  for (int counterBefore : {-1, 459}) {
    SCOPED_TRACE(counterBefore);
    if (counterBefore >= 0) TitleCounter = counterBefore;
    ASSERT_TRUE(harness::RunFrame());
    const int top = layout::DY / 2;
    int wrong = 0;
    for (int y = 0; y < layout::H; ++y) {
      for (int x = 0; x < layout::W; ++x) {
        const bool inPicture = x >= layout::X0 && x < layout::X0 + 360 && y >= top && y < top + 480;
        const std::uint32_t expected = inPicture ? ObjectPixel(ImgTitlec, x - layout::X0, y - top) : 0;
        if (BackPixel(x, y) != expected) ++wrong;
      }
    }
    EXPECT_EQ(wrong, 0);
  }
}

TEST_F(TitleTest, EachFrameRestsFiveMillisecondsAfterItsPresent) {
  ASSERT_TRUE(harness::RunFrame());
  headless::ClearLog();
  ASSERT_TRUE(harness::RunFrame());
  const std::vector<headless::LogEntry> log = headless::Log();
  int present = -1;
  int rest = -1;
  for (int i = 0; i < static_cast<int>(log.size()); ++i) {
    if (log[i].kind == headless::LogKind::Present) present = i;
    if (log[i].kind == headless::LogKind::Sleep && log[i].a == 5 && present >= 0) rest = i;
  }
  ASSERT_GE(present, 0);
  EXPECT_GT(rest, present);
  EXPECT_EQ(VSyncWait, 1);
}

TEST_F(TitleTest, EnterPAndOStartStageOneWithANewGame) {
  struct Case {
    const char* name;
    int key;
    int stock;
    int noDeath;
  };
  const Case cases[] = {
      {"Enter", plat::vk::Return, layout::NewGameStock, 0},
      {"P", 'P', 999, 0},
      {"O", 'O', layout::NewGameStock, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(Boot());
    ASSERT_TRUE(harness::RunFrame());
    // What a game left behind.
    Score = 4321;
    PlayerStock = -9;
    StageClock = 812.0f;
    PlayerX = 0.0f;
    Boss1AttackCounter = 77;
    SmallEnemyPool[3].Active = 1;
    TransitionRecord = {};

    PressForNextFrame(c.key);
    EXPECT_EQ(SceneNumber, 2);
    EXPECT_EQ(LastKey, 0);
    EXPECT_EQ(ShipType, 1);
    EXPECT_EQ(PlayerStock, c.stock);
    EXPECT_EQ(NoDeathMode, c.noDeath);
    EXPECT_EQ(Score, 0);
    EXPECT_EQ(StageClock, 0.0f);
    EXPECT_EQ(PlayerX, static_cast<float>(layout::X0 + 150));
    EXPECT_EQ(Boss1AttackCounter, 0);
    EXPECT_EQ(SmallEnemyPool[3].Active, 0);
    EXPECT_EQ(TransitionRecord.TransitionType, 3);
    EXPECT_EQ(TransitionRecord.TransitionSteps, 26);
    EXPECT_EQ(TransitionRecord.TransitionStep, 26);
    EXPECT_EQ(TransitionRecord.TransitionDirection, -1);
  }
}

// The snapshot is taken after the title's present: the finished title
// picture is what the transition breaks up.
TEST_F(TitleTest, TheSnapshotHoldsTheFinishedTitle) {
  ASSERT_TRUE(harness::RunFrame());
  // Whatever object 1 held before must be gone after the capture.
  Surface* snapshot = DrawObjectTable[1].surface;
  ASSERT_NE(snapshot, nullptr);
  for (int i = 0; i < snapshot->pitch * snapshot->height; ++i) {
    if (snapshot->pixels32 != nullptr) snapshot->pixels32[i] = 0x00123456;
    if (snapshot->pixels16 != nullptr) snapshot->pixels16[i] = 0x1234;
  }
  PressForNextFrame(plat::vk::Return);
  ASSERT_EQ(SceneNumber, 2);
  int wrong = 0;
  for (int y = 0; y < layout::H; ++y) {
    for (int x = 0; x < layout::W; ++x) {
      if (ObjectPixel(1, x, y) != BackPixel(x, y)) ++wrong;
    }
  }
  EXPECT_EQ(wrong, 0);
}

// Keys are read once per frame, after the present: a tap that goes down and
// up again between two frames has cleared LastKey before the title looks.
TEST_F(TitleTest, AKeyTappedBetweenTwoFramesIsNotSeen) {
  ASSERT_TRUE(harness::RunFrame());
  for (int key : {int{plat::vk::Return}, int{'P'}, int{'O'}, int{'M'}}) {
    harness::PressKey(key);
    harness::ReleaseKey(key);
    ASSERT_TRUE(harness::RunFrame());
    EXPECT_EQ(SceneNumber, 1);
    EXPECT_EQ(ShipType, 0);
    EXPECT_EQ(MouseControl, 0);
  }
}

TEST_F(TitleTest, MAndKChooseTheControlAndOtherKeysDoNothing) {
  ASSERT_TRUE(harness::RunFrame());
  PressForNextFrame('M');
  EXPECT_EQ(MouseControl, 1);
  EXPECT_EQ(KeyboardControl, 0);
  EXPECT_EQ(LastKey, 0);
  harness::ReleaseKey('M');

  PressForNextFrame('K');
  EXPECT_EQ(MouseControl, 0);
  EXPECT_EQ(KeyboardControl, 1);
  EXPECT_EQ(LastKey, 0);
  harness::ReleaseKey('K');

  PressForNextFrame('X');
  EXPECT_EQ(SceneNumber, 1);
  EXPECT_EQ(LastKey, 'X');
}

// Mouse control chosen on the title lasts through the game; entering the
// title again gives keyboard control back.
TEST_F(TitleTest, MouseControlLastsUntilTheTitleIsEnteredAgain) {
  ASSERT_TRUE(harness::RunFrame());
  PressForNextFrame('M');
  harness::ReleaseKey('M');
  PressForNextFrame(plat::vk::Return);
  harness::ReleaseKey(plat::vk::Return);
  ASSERT_EQ(SceneNumber, 2);
  EXPECT_EQ(MouseControl, 1);
  EXPECT_EQ(KeyboardControl, 0);

  SceneNumber = 1;
  PreviousScene = 0;
  ASSERT_TRUE(harness::RunFrame());
  EXPECT_EQ(titleFramesSceneChanged.back(), 1);
  EXPECT_EQ(MouseControl, 0);
  EXPECT_EQ(KeyboardControl, 1);
}

// T leaves a game for the title at once: everything of the game put back,
// no snapshot, and the title's next frame is a first frame.
TEST_F(TitleTest, TLeavesAStageForTheTitleWithEverythingReset) {
  ASSERT_TRUE(harness::RunFrame());
  PressForNextFrame('M');
  harness::ReleaseKey('M');
  PressForNextFrame('O');
  harness::ReleaseKey('O');
  ASSERT_EQ(SceneNumber, 2);
  // What a stage leaves behind, with its transition long over.
  TransitionRecord = {};
  StageClock = 640.0f;
  Score = 98765;
  PlayerStock = 3;
  PlayerX = 200.0f;
  Boss1AttackCounter = 300;
  Boss1.HitPoints = 12.0f;
  SmallEnemyPool[4].Active = 1;
  PlayerShotPoolB[7].Active = 1;

  harness::PressKey('T');
  ASSERT_TRUE(harness::DrainEvents());
  EXPECT_EQ(SceneNumber, 1);
  EXPECT_EQ(TransitionRecord.TransitionStep, 0);
  EXPECT_EQ(StageClock, 0.0f);
  EXPECT_EQ(Score, 0);
  EXPECT_EQ(PlayerStock, layout::NewGameStock);
  EXPECT_EQ(PlayerX, static_cast<float>(layout::X0 + 150));
  EXPECT_EQ(Boss1AttackCounter, 0);
  EXPECT_EQ(Boss1.HitPoints, 1020.0f);
  EXPECT_EQ(SmallEnemyPool[4].Active, 0);
  EXPECT_EQ(PlayerShotPoolB[7].Active, 0);
  EXPECT_EQ(NoDeathMode, 0);
  EXPECT_EQ(ShipType, 0);

  harness::ReleaseKey('T');
  ASSERT_TRUE(harness::RunFrame());
  EXPECT_EQ(titleFramesSceneChanged.back(), 1);
  EXPECT_EQ(KeyboardControl, 1);
  EXPECT_EQ(MouseControl, 0);
  EXPECT_EQ(TransitionRecord.TransitionStep, 0);
}

}  // namespace
