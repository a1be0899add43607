#pragma once

// The ending's falling stars: every call draws and moves the 100 stars of
// StarPool; a star that has fallen past the bottom starts again above the
// screen with a new colour and a speed of base .. base + range - 1 px/s.
// The ending calls it with (80, 80).
void DrawStarfield(int range, int base);
