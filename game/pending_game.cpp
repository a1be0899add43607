// Stand-ins for the game until its start-up and scenes are written.
#include "engine/app_frame.h"
#include "game/assets.h"

SceneFunction SceneTable[SceneTableSize] = {};

void LoadAllAssets() {
  SceneNumber = 1;
  PreviousScene = 0;
}
