#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdlib>

#include "platform/display.h"
#include "platform/instance.h"
#include "platform/music.h"
#include "platform/sdl/sdl_backend.h"
#include "platform/sound.h"
#include "platform/window.h"

namespace {

// Whatever the program left open goes in order, so the audio thread stops
// before its buffers are freed and the desktop sees the window go cleanly.
void ShutDownAtExit() {
  plat::CloseMusic();
  plat::CloseSoundDevice();
  sdlb::CloseFonts();
  plat::DestroyMainWindow();
  plat::ReleaseInstanceLock();
  SDL_Quit();
}

}  // namespace

namespace sdlb {

void ShutDownSdlAtExit() {
  static bool registered = false;
  if (registered) return;
  registered = true;
  std::atexit(ShutDownAtExit);
}

}  // namespace sdlb
