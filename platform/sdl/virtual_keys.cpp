#include <SDL.h>

#include "platform/sdl/sdl_backend.h"

namespace sdlb {

// Windows names letters by the character the layout puts on the key and the
// other keys by their place, so letters come from the key symbol when the
// layout has a Latin letter there, and from the key's position otherwise.
int VirtualKeyOf(const SDL_Keysym& key) {
  if (key.sym >= SDLK_a && key.sym <= SDLK_z) return 'A' + (key.sym - SDLK_a);
  const SDL_Scancode code = key.scancode;
  if (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_Z) return 'A' + (code - SDL_SCANCODE_A);
  if (code >= SDL_SCANCODE_1 && code <= SDL_SCANCODE_9) return '1' + (code - SDL_SCANCODE_1);
  if (code >= SDL_SCANCODE_F1 && code <= SDL_SCANCODE_F12) return 112 + (code - SDL_SCANCODE_F1);
  switch (code) {
    case SDL_SCANCODE_0: return '0';
    case SDL_SCANCODE_BACKSPACE: return plat::vk::Back;
    case SDL_SCANCODE_TAB: return 9;
    case SDL_SCANCODE_RETURN:
    case SDL_SCANCODE_KP_ENTER: return plat::vk::Return;
    case SDL_SCANCODE_LSHIFT:
    case SDL_SCANCODE_RSHIFT: return plat::vk::Shift;
    case SDL_SCANCODE_LCTRL:
    case SDL_SCANCODE_RCTRL: return plat::vk::Control;
    case SDL_SCANCODE_LALT:
    case SDL_SCANCODE_RALT: return plat::vk::Menu;
    case SDL_SCANCODE_ESCAPE: return plat::vk::Escape;
    case SDL_SCANCODE_SPACE: return plat::vk::Space;
    case SDL_SCANCODE_LEFT: return plat::vk::Left;
    case SDL_SCANCODE_UP: return plat::vk::Up;
    case SDL_SCANCODE_RIGHT: return plat::vk::Right;
    case SDL_SCANCODE_DOWN: return plat::vk::Down;
    default: return 0;
  }
}

bool IsAltKey(SDL_Scancode scancode) {
  return scancode == SDL_SCANCODE_LALT || scancode == SDL_SCANCODE_RALT;
}

}  // namespace sdlb
