#pragma once

// The mouse cursor over the game window.
namespace plat {

void SetCursorVisible(bool visible);
// The cursor's position in screen pixels.
void GetCursorScreenPosition(int* x, int* y);
// Confines the cursor to a screen rectangle (right and bottom exclusive).
void ConfineCursor(int left, int top, int right, int bottom);
void ReleaseCursor();

}  // namespace plat
