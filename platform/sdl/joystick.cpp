#include <SDL.h>

#include "platform/joystick.h"
#include "platform/sdl/sdl_backend.h"

namespace {

SDL_Joystick* opened[2] = {nullptr, nullptr};
bool started = false;

// The game reads positions on the 0 .. 65535 scale of the system it was
// written for, centred at 32767; SDL's axes are signed.
int UnsignedAxis(Sint16 value) { return static_cast<int>(value) + 32768; }

}  // namespace

namespace plat {

void RefreshJoysticks() {
  if (started) return;
  sdlb::ShutDownSdlAtExit();
  started = SDL_InitSubSystem(SDL_INIT_JOYSTICK) == 0;
}

bool ReadJoystick(int id, int* x, int* y) {
  if (x != nullptr) *x = 0;
  if (y != nullptr) *y = 0;
  if (!started || id < 0 || id > 1 || id >= SDL_NumJoysticks()) return false;
  if (opened[id] == nullptr || SDL_JoystickGetAttached(opened[id]) == SDL_FALSE) {
    if (opened[id] != nullptr) SDL_JoystickClose(opened[id]);
    opened[id] = SDL_JoystickOpen(id);
    if (opened[id] == nullptr) return false;
  }
  SDL_JoystickUpdate();
  const int axes = SDL_JoystickNumAxes(opened[id]);
  if (x != nullptr && axes > 0) *x = UnsignedAxis(SDL_JoystickGetAxis(opened[id], 0));
  if (y != nullptr && axes > 1) *y = UnsignedAxis(SDL_JoystickGetAxis(opened[id], 1));
  return true;
}

}  // namespace plat
