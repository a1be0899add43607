#pragma once

// oxInput: keyboard, mouse and joystick state.

inline constexpr int KeyUp = 0;
inline constexpr int KeyPressed = 1;
inline constexpr int KeyReleased = 2;
inline constexpr int KeyHeld = 3;

extern int MouseX;          // cursor position in client pixels
extern int MouseY;
extern int MouseLeftHeld;   // 1 between the button's down and up
extern int MouseRightHeld;
extern int LastKey;         // the virtual key most recently pressed, while it is held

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
