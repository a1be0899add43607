#pragma once

// The game's start-up: the screen, every image and sound, the first scene.
void LoadAllAssets();
