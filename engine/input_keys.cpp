#include "engine/game_hooks.h"
#include "engine/ox_draw.h"
#include "engine/ox_input.h"
#include "engine/ox_sound.h"
#include "engine/ox_system.h"
#include "platform/window.h"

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
      if (GameHooks.TogglePause != nullptr) GameHooks.TogglePause();
      break;
    case KeyT:
      oxSound::StopMidi();
      if (GameHooks.ReturnToTitle != nullptr) GameHooks.ReturnToTitle();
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
