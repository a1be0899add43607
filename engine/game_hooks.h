#pragma once

// Where the engine hands over to the game. The game fills these in before
// WinMain runs (RegisterGame, in game/), together with the scene table and the
// fire cyclers, so the engine calls the game without knowing it. A hook left
// empty does nothing.
struct GameHookTable {
  // Start-up, once the window stands: the screen, every image and sound, and
  // the first scene.
  void (*LoadAllAssets)() = nullptr;
  // S: pause or resume the stage.
  void (*TogglePause)() = nullptr;
  // T, after the music has stopped: the whole game back to the title.
  void (*ReturnToTitle)() = nullptr;
  // Where ReadGameKeys puts the ship's velocity from the held arrows.
  float* ShipVelX = nullptr;
  float* ShipVelY = nullptr;
};
extern GameHookTable GameHooks;
