#pragma once

// Hands the game's scenes, start-up, global keys, fire cyclers and the ship's
// velocity to the engine. Runs before WinMain, in the program and in every
// harness run.
void RegisterGame();
