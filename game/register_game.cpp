#include "game/register_game.h"

#include "engine/app_frame.h"
#include "engine/game_hooks.h"
#include "engine/ox_input.h"
#include "game/assets/start_up.h"
#include "game/ending/ending_scene.h"
#include "game/player/player_state.h"
#include "game/scenes/global_keys.h"
#include "game/scenes/scene_switch.h"
#include "game/scenes/title_scene.h"
#include "game/stages/stage_scenes.h"
#include "game/weapons/volley_cyclers.h"

// Scene 5 has no function and runs nothing.
void RegisterGame() {
  SceneTable[SceneTitle] = UpdateTitleScene;
  SceneTable[SceneStage1] = UpdateStage1Scene;
  SceneTable[SceneStage2] = UpdateStage2Scene;
  SceneTable[SceneStage3] = UpdateStage3Scene;
  SceneTable[SceneEnding] = UpdateEndingScene;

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
