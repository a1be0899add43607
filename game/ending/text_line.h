#pragma once

// One line of the credits: 12-pixel Gothic, white on an opaque navy box, its
// top-left corner at (x, y). The engine's font is made and released for
// every line.
void DrawTextLine(int x, int y, const char* text);
