#include "game/scenes/scene_switch.h"

#include "engine/app_frame.h"
#include "engine/ox_draw.h"

void SwitchScene(int scene) {
  SceneNumber = scene;
  PreviousScene = 0;
}

// The transition record is filled around the capture in this order, so the
// step count is only armed once the snapshot is in place.
void SwitchSceneWithSnapshot(int scene, int steps) {
  TransitionRecord.TransitionType = SnapshotTransitionType;
  TransitionRecord.TransitionSteps = steps;
  oxDraw::CaptureToObject(1, 0, 0, ScreenWidth, ScreenHeight);
  SceneNumber = scene;
  PreviousScene = 0;
  TransitionRecord.TransitionStep = steps;
  TransitionRecord.TransitionDirection = -1;
}
