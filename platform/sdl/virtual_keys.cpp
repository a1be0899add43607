#include <SDL.h>

#include <cstdint>

#include "platform/sdl/sdl_backend.h"

namespace {

// Every other key by its place, with the code a desktop keyboard gives it
// (punctuation as on a US keyboard; the keys of a Japanese keyboard as it has
// them). The keypad's keys give a second code while Num Lock is off or Shift
// is held: the cursor key printed below the digit; 0 where there is none.
struct KeyRow {
  SDL_Scancode key;
  std::uint8_t code;
  std::uint8_t codeWithoutNumLock;
};

constexpr KeyRow KeyTable[] = {
    {SDL_SCANCODE_BACKSPACE, 8, 0},
    {SDL_SCANCODE_TAB, 9, 0},
    {SDL_SCANCODE_CLEAR, 12, 0},
    {SDL_SCANCODE_RETURN, 13, 0},
    {SDL_SCANCODE_KP_ENTER, 13, 0},
    {SDL_SCANCODE_LSHIFT, 16, 0},
    {SDL_SCANCODE_RSHIFT, 16, 0},
    {SDL_SCANCODE_LCTRL, 17, 0},
    {SDL_SCANCODE_RCTRL, 17, 0},
    {SDL_SCANCODE_LALT, 18, 0},
    {SDL_SCANCODE_RALT, 18, 0},
    {SDL_SCANCODE_PAUSE, 19, 0},
    {SDL_SCANCODE_CAPSLOCK, 20, 0},
    {SDL_SCANCODE_LANG1, 21, 0},
    {SDL_SCANCODE_LANG2, 25, 0},
    {SDL_SCANCODE_ESCAPE, 27, 0},
    {SDL_SCANCODE_INTERNATIONAL4, 28, 0},
    {SDL_SCANCODE_INTERNATIONAL5, 29, 0},
    {SDL_SCANCODE_SPACE, 32, 0},
    {SDL_SCANCODE_PAGEUP, 33, 0},
    {SDL_SCANCODE_PAGEDOWN, 34, 0},
    {SDL_SCANCODE_END, 35, 0},
    {SDL_SCANCODE_HOME, 36, 0},
    {SDL_SCANCODE_LEFT, 37, 0},
    {SDL_SCANCODE_UP, 38, 0},
    {SDL_SCANCODE_RIGHT, 39, 0},
    {SDL_SCANCODE_DOWN, 40, 0},
    {SDL_SCANCODE_SELECT, 41, 0},
    {SDL_SCANCODE_EXECUTE, 43, 0},
    {SDL_SCANCODE_PRINTSCREEN, 44, 0},
    {SDL_SCANCODE_INSERT, 45, 0},
    {SDL_SCANCODE_DELETE, 46, 0},
    {SDL_SCANCODE_HELP, 47, 0},
    {SDL_SCANCODE_LGUI, 91, 0},
    {SDL_SCANCODE_RGUI, 92, 0},
    {SDL_SCANCODE_APPLICATION, 93, 0},
    {SDL_SCANCODE_MENU, 93, 0},
    {SDL_SCANCODE_SLEEP, 95, 0},
    {SDL_SCANCODE_KP_0, 96, 45},
    {SDL_SCANCODE_KP_1, 97, 35},
    {SDL_SCANCODE_KP_2, 98, 40},
    {SDL_SCANCODE_KP_3, 99, 34},
    {SDL_SCANCODE_KP_4, 100, 37},
    {SDL_SCANCODE_KP_5, 101, 12},
    {SDL_SCANCODE_KP_6, 102, 39},
    {SDL_SCANCODE_KP_7, 103, 36},
    {SDL_SCANCODE_KP_8, 104, 38},
    {SDL_SCANCODE_KP_9, 105, 33},
    {SDL_SCANCODE_KP_MULTIPLY, 106, 0},
    {SDL_SCANCODE_KP_PLUS, 107, 0},
    {SDL_SCANCODE_KP_MINUS, 109, 0},
    {SDL_SCANCODE_KP_PERIOD, 110, 46},
    {SDL_SCANCODE_KP_DIVIDE, 111, 0},
    {SDL_SCANCODE_NUMLOCKCLEAR, 144, 0},
    {SDL_SCANCODE_SCROLLLOCK, 145, 0},
    {SDL_SCANCODE_KP_EQUALS, 146, 0},
    {SDL_SCANCODE_AC_BACK, 166, 0},
    {SDL_SCANCODE_AC_FORWARD, 167, 0},
    {SDL_SCANCODE_AC_REFRESH, 168, 0},
    {SDL_SCANCODE_AC_STOP, 169, 0},
    {SDL_SCANCODE_AC_SEARCH, 170, 0},
    {SDL_SCANCODE_AC_BOOKMARKS, 171, 0},
    {SDL_SCANCODE_AC_HOME, 172, 0},
    {SDL_SCANCODE_AUDIOMUTE, 173, 0},
    {SDL_SCANCODE_MUTE, 173, 0},
    {SDL_SCANCODE_VOLUMEDOWN, 174, 0},
    {SDL_SCANCODE_VOLUMEUP, 175, 0},
    {SDL_SCANCODE_AUDIONEXT, 176, 0},
    {SDL_SCANCODE_AUDIOPREV, 177, 0},
    {SDL_SCANCODE_AUDIOSTOP, 178, 0},
    {SDL_SCANCODE_AUDIOPLAY, 179, 0},
    {SDL_SCANCODE_MAIL, 180, 0},
    {SDL_SCANCODE_MEDIASELECT, 181, 0},
    {SDL_SCANCODE_COMPUTER, 182, 0},
    {SDL_SCANCODE_CALCULATOR, 183, 0},
    {SDL_SCANCODE_SEMICOLON, 186, 0},
    {SDL_SCANCODE_EQUALS, 187, 0},
    {SDL_SCANCODE_COMMA, 188, 0},
    {SDL_SCANCODE_MINUS, 189, 0},
    {SDL_SCANCODE_PERIOD, 190, 0},
    {SDL_SCANCODE_SLASH, 191, 0},
    {SDL_SCANCODE_GRAVE, 192, 0},
    {SDL_SCANCODE_KP_COMMA, 194, 0},
    {SDL_SCANCODE_LEFTBRACKET, 219, 0},
    {SDL_SCANCODE_BACKSLASH, 220, 0},
    {SDL_SCANCODE_NONUSHASH, 220, 0},
    {SDL_SCANCODE_INTERNATIONAL3, 220, 0},
    {SDL_SCANCODE_RIGHTBRACKET, 221, 0},
    {SDL_SCANCODE_APOSTROPHE, 222, 0},
    {SDL_SCANCODE_NONUSBACKSLASH, 226, 0},
    {SDL_SCANCODE_INTERNATIONAL1, 226, 0},
    {SDL_SCANCODE_INTERNATIONAL2, 242, 0},
    {SDL_SCANCODE_CRSEL, 247, 0},
    {SDL_SCANCODE_EXSEL, 248, 0},
};

// The keypad gives its digits only with Num Lock on and Shift up.
bool KeypadGivesDigits(Uint16 mod) { return (mod & KMOD_NUM) != 0 && (mod & KMOD_SHIFT) == 0; }

}  // namespace

namespace sdlb {

// Windows names letters by the character the layout puts on the key and the
// other keys by their place, so letters come from the key symbol when the
// layout has a Latin letter there, and from the key's position otherwise.
int VirtualKeyOf(const SDL_Keysym& key) {
  if (key.sym >= SDLK_a && key.sym <= SDLK_z) return 'A' + (key.sym - SDLK_a);
  const SDL_Scancode code = key.scancode;
  if (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_Z) return 'A' + (code - SDL_SCANCODE_A);
  if (code >= SDL_SCANCODE_1 && code <= SDL_SCANCODE_9) return '1' + (code - SDL_SCANCODE_1);
  if (code == SDL_SCANCODE_0) return '0';
  if (code >= SDL_SCANCODE_F1 && code <= SDL_SCANCODE_F12) return 112 + (code - SDL_SCANCODE_F1);
  if (code >= SDL_SCANCODE_F13 && code <= SDL_SCANCODE_F24) return 124 + (code - SDL_SCANCODE_F13);
  for (const KeyRow& row : KeyTable) {
    if (row.key != code) continue;
    if (row.codeWithoutNumLock != 0 && !KeypadGivesDigits(key.mod)) return row.codeWithoutNumLock;
    return row.code;
  }
  return plat::vk::Unassigned;
}

bool IsAltKey(SDL_Scancode scancode) {
  return scancode == SDL_SCANCODE_LALT || scancode == SDL_SCANCODE_RALT;
}

}  // namespace sdlb
