#pragma once

// Bombs 0-39 are fired (five to a group, by CycleBombVolley) and drawn; all
// 80 are moved and tested. They step a whole number of pixels per call, not
// per second.

// Arms bomb i at the ship when it is idle. Bomb i heads (i - 5) x 10 + 70
// degrees (0 right, 90 down), so the forty spread over a full turn.
void FireBomb(int i);
// Once a frame after the player has moved: each active bomb steps, is parked
// once it leaves the bounds, and otherwise is tested against the enemies and
// the bosses; a boss hit retires it.
void UpdatePlayerBombs();
// Once a frame after the background; parked bombs fall outside the clip.
void DrawPlayerBombs();

// The heading bomb i is fired with, radians. Its Speed is negative, so it
// flies the opposite way.
float BombAngle(int i);
