#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/message_box.h"
#include "platform/sdl/sdl_backend.h"

namespace plat {

namespace {

bool BoxesSuppressed() {
  const char* value = std::getenv("QUOLTVIRN_NO_MESSAGE_BOX");
  return value != nullptr && std::strcmp(value, "1") == 0;
}

// Without an X server or a Wayland compositor there is nowhere to show a box.
bool HaveDisplay() {
  const char* x11 = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  return (x11 != nullptr && *x11 != '\0') || (wayland != nullptr && *wayland != '\0');
}

}  // namespace

// The line on stderr keeps the report when no one is there to read the box.
void ShowMessageBox(const char* caption, const char* text) {
  std::fprintf(stderr, "%s: %s\n", caption, text);
  std::fflush(stderr);
  if (BoxesSuppressed() || !HaveDisplay()) return;
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_WARNING, caption, text, sdlb::MainWindow());
}

// The desktop has no simple bell of its own to ring here, and the box that
// follows every beep is what the player notices.
void Beep() {}

}  // namespace plat
