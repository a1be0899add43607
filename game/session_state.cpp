/*
 * Storage for the whole-game globals, each zero until the game sets it.
 */
#include "game/session_state.h"

float StageClock = 0.0f;
int SceneFrameCounter = 0;
int Paused = 0;
int GameOverShown = 0;
int Score = 0;
int HighScore = 0;
int TitleCounter = 0;
