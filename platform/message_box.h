#pragma once

// The warning box of the engine's error report, and the simple beep.
namespace plat {

// Shows a warning box over the game window and returns when it is closed.
// Texts are UTF-8.
void ShowMessageBox(const char* caption, const char* text);
void Beep();

}  // namespace plat
