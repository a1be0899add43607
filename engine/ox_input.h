#pragma once

// oxInput: keyboard, mouse and joystick state.

inline constexpr int KeyUp = 0;
inline constexpr int KeyPressed = 1;
inline constexpr int KeyReleased = 2;
inline constexpr int KeyHeld = 3;

// Virtual keys of the letters the engine acts on (upper-case ASCII).
inline constexpr int KeyS = 'S';
inline constexpr int KeyT = 'T';

// MouseX, MouseY, MouseLeftHeld, MouseRightHeld and LastKey are the window
// procedure's (engine/app_frame.h).
#include "engine/app_frame.h"

// The polled game keys, in the order of KeyStateTable.
enum GameKey : int {
  GameKeyLeft,
  GameKeyRight,
  GameKeyUp,
  GameKeyDown,
  GameKeyC,
  GameKeyShift,
  GameKeyV,
  GameKeyCtrl,
  GameKeyB,
  GameKeyN,
  GameKeyM,
  GameKeyCount
};

inline constexpr float ShipSpeed = 160.0f;  // px/s per axis while an arrow is held

// The weapon cyclers the fire keys drive. The player's weapons fill them in;
// ReadGameKeys calls each one that is set, in the fire order, once for every
// key or button that holds it.
struct FireCyclerTable {
  void (*CycleShotVolleyA)() = nullptr;
  void (*CycleShotVolleyB)() = nullptr;
  void (*CycleShotVolleyC)() = nullptr;
  void (*CycleShotVolleyD)() = nullptr;
  void (*CycleBombVolley)() = nullptr;
};
extern FireCyclerTable FireCyclers;

inline constexpr int JoystickCount = 2;

#define STATE_LIST "engine/input_state.inc"
#include "engine/state/declare_list.h"

// The key-down handler of the window procedure.
void OnKeyDown(int virtualKey);
// The per-frame poll of the steering and fire keys.
void ReadGameKeys();

namespace oxInput {
void ReadKey(int virtualKey, int* state);
void EndTextInput();
void InitJoystick();
void ReadJoysticks();
}  // namespace oxInput
