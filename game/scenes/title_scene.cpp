#include "game/scenes/title_scene.h"

#include "engine/app_frame.h"
#include "engine/ox_draw.h"
#include "engine/ox_input.h"
#include "engine/state/callable.h"
#include "projectiles/shared/asset_handles.h"
#include "game/enemies/enemy_state.h"
#include "game/resets/game_resets.h"
#include "game/player/player_state.h"
#include "game/scenes/scene_switch.h"
#include "game/session/session_state.h"
#include "layouts/layout.h"
#include "platform/clock.h"
#include "platform/window.h"
#include "projectiles/core/pool_reset.h"

namespace {

constexpr int KeyP = 'P';
constexpr int KeyO = 'O';
constexpr int KeyM = 'M';
constexpr int KeyK = 'K';

constexpr int TitleCycle = 460;
constexpr int TitleTransitionSteps = 26;
constexpr int FullStock = 999;

void StartNewGame(int key) {
  ShipType = 1;
  ResetBackgroundAndSession();
  ResetPlayerAndEnemies();
  ResetObjectPools();
  if (key == KeyP) PlayerStock = FullStock;
  if (key == KeyO) NoDeathMode = 1;
  SwitchSceneWithSnapshot(SceneStage1, TitleTransitionSteps);
  LastKey = 0;
}

}  // namespace

void UpdateTitleScene() {
  // Keyboard control is the default every time the title is entered.
  if (SceneChanged) {
    TitleCounter = 0;
    MouseControl = 0;
    KeyboardControl = 1;
    ExplosionStyle = 1;
    NoDeathMode = 0;
    ShipType = 0;
  }
  oxDraw::ClearScreen();

  // The counter never passes 460, so the picture shows every frame; it is
  // centred vertically (DY/2), unlike the bottom-aligned stage art.
  TitleCounter += 1;
  if (TitleCounter <= TitleCycle) {
    oxDraw::Blt(layout::X0, layout::DY / 2, ImgTitlec, 0, 0, 360, 480);
  }
  if (TitleCounter == TitleCycle) TitleCounter = 0;

  oxDraw::SetVSyncWait(1);
  oxDraw::Present();
  plat::SleepMs(5);
  FinishTitleFrame();
}

// Keys are read once per frame, after the present; a key pressed and released
// between two frames has already cleared LastKey and is never seen.
void FinishTitleFrame() {
  switch (LastKey) {
    case plat::vk::Return:
    case KeyP:
    case KeyO:
      StartNewGame(LastKey);
      break;
    case KeyM:
      MouseControl = 1;
      KeyboardControl = 0;
      LastKey = 0;
      break;
    case KeyK:
      MouseControl = 0;
      KeyboardControl = 1;
      LastKey = 0;
      break;
    default:
      break;
  }
}

REGISTER_CALLABLES(Title, CALLABLE(UpdateTitleScene), CALLABLE(FinishTitleFrame))
