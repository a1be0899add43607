#include <SDL.h>

#include "platform/cursor.h"
#include "platform/sdl/sdl_backend.h"

namespace plat {

void SetCursorVisible(bool visible) {
  if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return;
  SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE);
}

void GetCursorScreenPosition(int* x, int* y) {
  int cursorX = 0;
  int cursorY = 0;
  if (SDL_WasInit(SDL_INIT_VIDEO) != 0) SDL_GetGlobalMouseState(&cursorX, &cursorY);
  if (x != nullptr) *x = cursorX;
  if (y != nullptr) *y = cursorY;
}

// The only rectangle the game confines to is its own window (the whole screen
// in full screen), so a window grab is the same thing.
void ConfineCursor(int, int, int, int) {
  if (SDL_Window* window = sdlb::MainWindow()) SDL_SetWindowMouseGrab(window, SDL_TRUE);
}

void ReleaseCursor() {
  if (SDL_Window* window = sdlb::MainWindow()) SDL_SetWindowMouseGrab(window, SDL_FALSE);
}

}  // namespace plat
