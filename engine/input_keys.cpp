#include "engine/ox_draw.h"
#include "engine/ox_input.h"
#include "engine/ox_sound.h"
#include "engine/ox_system.h"
#include "game/enemy_state.h"
#include "game/game_resets.h"
#include "game/player_state.h"
#include "game/scene_switch.h"
#include "game/session_state.h"
#include "platform/window.h"
#include "projectiles/pool_reset.h"

namespace {

// T: back to the title from anywhere, with everything of the game put back.
void ReturnToTitle() {
  oxSound::StopMidi();
  ResetBackgroundAndSession();
  ResetPlayerAndEnemies();
  ResetObjectPools();
  MouseControl = 0;
  KeyboardControl = 1;
  ExplosionStyle = 1;
  NoDeathMode = 0;
  ShipType = 0;
  SwitchScene(SceneTitle);
}

}  // namespace

// Auto-repeats arrive here too, so a held S toggles the pause at the
// keyboard's repeat rate.
void OnKeyDown(int virtualKey) {
  LastKey = virtualKey;
  switch (virtualKey) {
    case plat::vk::Escape:
      oxSound::StopMidi();
      oxSystem::SetWait(1, 1000);
      oxSystem::Quit();
      break;
    case KeyS:
      if (GameOverShown == 0) Paused = 1 - Paused;
      break;
    case KeyT:
      ReturnToTitle();
      break;
    default:
      break;
  }
}

namespace oxInput {

// While a transition runs every polled key reads as up, but the state it
// would have had is not kept: a key held through it reads 1, then 3.
void ReadKey(int virtualKey, int* state) {
  if (plat::IsKeyDown(virtualKey)) {
    *state = *state == KeyUp ? KeyPressed : KeyHeld;
  } else {
    *state = (*state == KeyPressed || *state == KeyHeld) ? KeyReleased : KeyUp;
  }
  if (TransitionRecord.TransitionStep != 0) *state = KeyUp;
}

void EndTextInput() {
  plat::SetTextInput(false);
  LastKey = 0;
}

}  // namespace oxInput
