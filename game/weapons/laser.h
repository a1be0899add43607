#pragma once

// Once a frame, late (after the projectile kinds), while the ship is in play
// and powered: the laser's panel, one piece of its beam per frame over an
// 81-frame cycle, and on four frames of the cycle a kill test of every beam
// anchor against the small enemies.
void UpdatePlayerLaser();
