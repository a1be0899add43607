#include "engine/ox_input.h"
#include "platform/joystick.h"


namespace oxInput {

// Asked once at start-up; the joysticks take no part in control.
void InitJoystick() {
  plat::RefreshJoysticks();
  ReadJoysticks();
}

void ReadJoysticks() {
  for (int id = 0; id < JoystickCount; ++id) {
    int x = 0;
    int y = 0;
    if (!plat::ReadJoystick(id, &x, &y)) {
      x = 0;
      y = 0;
    }
    JoystickX[id] = x;
    JoystickY[id] = y;
  }
}

}  // namespace oxInput
