// Stand-ins for the input handlers until they are written; each goes away as
// the real function arrives.
#include "engine/app_frame.h"
#include "engine/ox_input.h"
#include "engine/ox_sound.h"
#include "engine/ox_system.h"
#include "platform/window.h"

void OnKeyDown(int virtualKey) {
  LastKey = virtualKey;
  if (virtualKey == plat::vk::Escape) {
    oxSound::StopMidi();
    oxSystem::SetWait(1, 1000);
    oxSystem::Quit();
  }
}

void ReadGameKeys() {}

namespace oxInput {
void ReadKey(int, int* state) { *state = 0; }
void EndTextInput() { LastKey = 0; }
void InitJoystick() {}
void ReadJoysticks() {}
}  // namespace oxInput
