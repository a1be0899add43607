#include "engine/app_frame.h"
#include "engine/ox_draw.h"
#include "engine/ox_sound.h"
#include "engine/ox_system.h"
#include "game/assets/asset_list.h"
#include "game/assets/start_up.h"
#include "game/resets/game_resets.h"
#include "game/scenes/scene_switch.h"
#include "game/session/session_state.h"
#include "layouts/layout.h"

void LoadAllAssets() {
  oxDraw::Screen(layout::W, layout::H, 1);
  // Without a display there is nothing to load into and nothing to show: the
  // screen has already shown its error box, so end the program with a failure
  // status rather than run a game that cannot be seen.
  if (DisplayReady == 0) {
    ExitStatus = 1;
    oxSystem::Quit();
    return;
  }
  oxDraw::SetClipRect(layout::X0, 0, layout::X0 + layout::FieldWidth, layout::H);

  // A file that cannot be read has shown its box and left its handle at the
  // failure value; its object slot stays claimed, so the later images keep
  // their numbers and loading goes on.
  for (const AssetLoad& asset : AssetList) {
    *asset.handle = asset.kind == AssetKind::Sound ? oxSound::LoadObject(asset.path, 1)
                                                   : oxDraw::LoadObject(asset.path, 1);
  }

  HighScore = 500;
  ResetBackgroundAndSession();
  SwitchScene(SceneTitle);
}
