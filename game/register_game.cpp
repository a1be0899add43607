#include "game/register_game.h"

#include "engine/app_frame.h"
#include "engine/game_hooks.h"
#include "engine/ox_input.h"
#include "game/assets/start_up.h"
#include "game/player/player_state.h"
#include "game/scenes/global_keys.h"
#include "game/scenes/scene_switch.h"
#include "game/scenes/title_scene.h"
#include "game/weapons/volley_cyclers.h"

// Scene numbers without a function (the stages and the ending until they are
// written, and 5 always) run nothing.
void RegisterGame() {
  SceneTable[SceneTitle] = UpdateTitleScene;

  GameHooks.LoadAllAssets = LoadAllAssets;
  GameHooks.TogglePause = TogglePause;
  GameHooks.ReturnToTitle = ReturnToTitle;
  GameHooks.ShipVelX = &PlayerVelX;
  GameHooks.ShipVelY = &PlayerVelY;

  FireCyclers.CycleShotVolleyA = CycleShotVolleyA;
  FireCyclers.CycleShotVolleyB = CycleShotVolleyB;
  FireCyclers.CycleShotVolleyC = CycleShotVolleyC;
  FireCyclers.CycleShotVolleyD = CycleShotVolleyD;
  FireCyclers.CycleBombVolley = CycleBombVolley;
}
