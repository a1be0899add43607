#pragma once

// The two resets of the game objects. ResetObjectPools (projectiles/pool_reset.h)
// always runs right after ResetPlayerAndEnemies.

// Everything of one stage run: timeline, player state, shots, bombs,
// enemies, coins, capsule, effects, stars. Reseeds the random generator.
void ResetPlayerAndEnemies();

// Everything of one whole game: score, stock, powered state, the ship's start
// position, the background layers and the stage-1 picture.
void ResetBackgroundAndSession();
