/*
 * Handles the two keys every scene answers, and registers both as callables so the engine's key
 * hooks can reach them.
 */
#include "game/scenes/global_keys.h"

#include "engine/state/callable.h"
#include "game/enemies/enemy_state.h"
#include "game/player/player_state.h"
#include "game/resets/game_resets.h"
#include "game/scenes/scene_switch.h"
#include "game/session/session_state.h"
#include "projectiles/core/pool_reset.h"

// Every scene sees the toggle, but only the stages look at Paused.
void TogglePause() {
  // 1 - Paused flips between 0 and 1; while the continue prompt is up the key does nothing.
  if (GameOverShown == 0) Paused = 1 - Paused;
}

void ReturnToTitle() {
  // ResetObjectPools has to come right after ResetPlayerAndEnemies, and the control defaults set
  // below are the same ones the title sets on entry.
  ResetBackgroundAndSession();
  ResetPlayerAndEnemies();
  ResetObjectPools();
  MouseControl = 0;
  KeyboardControl = 1;
  ExplosionStyle = 1;
  NoDeathMode = 0;
  ShipType = 0;
  SwitchScene(SceneTitle);
}

REGISTER_CALLABLES(GlobalKeys, CALLABLE(TogglePause), CALLABLE(ReturnToTitle))
