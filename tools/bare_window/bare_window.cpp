// The floor the game's start-up is measured against: the least a program
// can do to put one frame of the layout on the screen with SDL. It opens
// the same window (or full screen) as the game, with the same renderer,
// and presents one black frame. It links SDL alone.
#include <SDL.h>

#include <vector>

#include "layouts/layout.h"

int main(int, char**) {
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
  Uint32 flags = 0;
  int width = layout::W;
  int height = layout::H;
  SDL_Rect desktop;
  if (layout::FullScreen && SDL_GetDisplayBounds(0, &desktop) == 0) {
    flags = SDL_WINDOW_FULLSCREEN_DESKTOP | SDL_WINDOW_BORDERLESS;
    width = desktop.w;
    height = desktop.h;
  }
  SDL_Window* window =
      SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags);
  if (window == nullptr) return 1;
  // A window's frame is shown by the software renderer, full screen by the
  // graphics card, as the game does.
  SDL_Renderer* renderer =
      SDL_CreateRenderer(window, -1, layout::FullScreen ? SDL_RENDERER_ACCELERATED : SDL_RENDERER_SOFTWARE);
  if (renderer == nullptr) return 1;
  if (layout::FullScreen) SDL_RenderSetLogicalSize(renderer, layout::W, layout::H);
  SDL_Texture* frame =
      SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING, layout::W, layout::H);
  if (frame == nullptr) return 1;
  const std::vector<Uint32> black(static_cast<std::size_t>(layout::W) * layout::H, 0);
  SDL_UpdateTexture(frame, nullptr, black.data(), layout::W * 4);
  SDL_RenderClear(renderer);
  SDL_RenderCopy(renderer, frame, nullptr, nullptr);
  SDL_RenderPresent(renderer);
  SDL_Quit();
  return 0;
}
