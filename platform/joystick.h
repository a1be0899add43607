#pragma once

// Joysticks 0 and 1, asked once at start-up.
namespace plat {

// Refreshes the list of attached joysticks.
void RefreshJoysticks();
// The position of joystick id (0 or 1); false when it is not there.
bool ReadJoystick(int id, int* x, int* y);

}  // namespace plat
