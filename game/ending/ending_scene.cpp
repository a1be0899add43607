#include "game/ending/ending_scene.h"

#include "engine/app_frame.h"
#include "engine/ox_draw.h"
#include "engine/ox_input.h"
#include "engine/ox_sound.h"
#include "engine/ox_system.h"
#include "engine/state/callable.h"
#include "game/backgrounds/starfield.h"
#include "game/collision/collision_pass.h"
#include "game/ending/ending_curvers.h"
#include "game/ending/ranking.h"
#include "game/ending/score_panel.h"
#include "game/ending/text_line.h"
#include "game/player/player_ship.h"
#include "game/resets/game_resets.h"
#include "game/scenes/scene_switch.h"
#include "game/session/session_state.h"
#include "game/weapons/bombs.h"
#include "game/weapons/laser.h"
#include "game/weapons/shot_drawing.h"
#include "layouts/layout.h"
#include "platform/clock.h"
#include "platform/window.h"
#include "projectiles/core/pool_reset.h"
#include "projectiles/shared/asset_handles.h"

const char* const CreditLines[CreditLineCount] = {
    "QUOLT VIRN  SF SHOOTING GAME",
    "遊んでくれて、ありがとう。",
    "プログラム：quoltvirn 開発チーム",
    "グラフィック：手づくりの生成プログラム",
    "音楽：自作の二曲",
    "テスト：ヘッドレスの仲間たち",
    "Thank you for playing!  またね",
};

namespace {

constexpr float ClockPerSecond = 18.0f;
constexpr int FrameCounterWrap = 100999999;
constexpr int RestMs = 10;
constexpr int ExitTransitionSteps = 60;

// The timeline's windows, in StageClock units; the clock never stops in a
// gap, so a gap only shows the stars.
constexpr float LapEnd = 300.0f;
constexpr float RankingFrom = 301.0f;
constexpr float RankingTo = 500.0f;
constexpr float CreditsFrom = 501.0f;
constexpr float CreditsTo = 700.0f;
constexpr float FirstPictureFrom = 701.0f;
constexpr float FirstPictureTo = 900.0f;
constexpr float SecondPictureFrom = 901.0f;
constexpr float SecondPictureTo = 1100.0f;
constexpr float ExitAt = 1101.0f;

// The credits' lines stand at the same heights in every layout.
constexpr int CreditsTop = 180;
constexpr int CreditsLineStep = 20;

bool ClockWithin(float from, float to) { return StageClock >= from && StageClock <= to; }

// The ship flies and fires as in a stage, with nothing to shoot at.
void RunVictoryLap() {
  DrawPlayerBombs();
  DrawPlayerShots();
  UpdatePlayerLaser();
  UpdatePlayerShip();
  DrawScorePanel();
  oxDraw::Blt(layout::X0 + 30, 100, ImgMygoodn, 0, 0, 300, 100);
  UpdatePlayerMovement();
  RunCollisionPass();
  MoveEndingCurversA();
  MoveEndingCurversB();
  UpdatePlayerBombs();
}

void DrawCredits() {
  for (int i = 0; i < CreditLineCount; ++i) {
    DrawTextLine(layout::X0 + 60, CreditsTop + CreditsLineStep * i, CreditLines[i]);
  }
}

// The music is left playing: the title keeps it until a new game starts
// stage 1's, or T or Escape stops it.
void LeaveEnding() {
  ResetPlayerAndEnemies();
  ResetObjectPools();
  ResetBackgroundAndSession();
  SwitchSceneWithSnapshot(SceneTitle, ExitTransitionSteps);
}

}  // namespace

void UpdateEndingScene() {
  if (SceneChanged) StageClock = 0.0f;
  SceneFrameCounter += 1;
  if (SceneFrameCounter == 1) oxSound::PlayMidi("MIDI/QUOLT2.MID", 1);
  if (SceneFrameCounter >= FrameCounterWrap) SceneFrameCounter = 0;

  oxDraw::ClearScreen();
  StageClock += ClockPerSecond * FrameDelta;
  DrawStarfield(80, 80);
  if (ClockWithin(0.0f, LapEnd)) RunVictoryLap();
  if (ClockWithin(RankingFrom, RankingTo)) DrawRanking();
  if (ClockWithin(CreditsFrom, CreditsTo)) DrawCredits();
  if (ClockWithin(FirstPictureFrom, FirstPictureTo)) oxDraw::Blt(layout::X0, layout::DY, ImgQxcg1, 0, 0, 360, 480);
  if (ClockWithin(SecondPictureFrom, SecondPictureTo)) oxDraw::Blt(layout::X0, layout::DY, ImgQxcg2, 0, 0, 360, 480);
  oxDraw::SetVSyncWait(1);
  oxDraw::Present();
  plat::SleepMs(RestMs);

  // Space on the frame the timeline ends leaves twice; the second run repeats
  // the same resets and transition.
  if (StageClock >= ExitAt) LeaveEnding();
  if (LastKey == plat::vk::Space) LeaveEnding();
}

REGISTER_CALLABLES(EndingScene, CALLABLE(UpdateEndingScene))
