#pragma once

// Scene numbers and the two ways of handing over to another scene. A switch
// made inside a scene frame lets that frame finish under the old scene; the
// new scene runs from the next due frame with SceneChanged raised.

inline constexpr int SceneTitle = 1;
inline constexpr int SceneStage1 = 2;
inline constexpr int SceneStage2 = 3;
inline constexpr int SceneStage3 = 6;
inline constexpr int SceneEnding = 4;
// Scene 5 has no scene.

// The line-jitter transition every snapshot switch runs.
inline constexpr int SnapshotTransitionType = 3;

// Start-up, T and the stage exit: no snapshot, no transition.
void SwitchScene(int scene);

// Captures what the back buffer holds now into object 1 and starts a
// transition of `steps` presents that breaks it up over the new scene.
void SwitchSceneWithSnapshot(int scene, int steps);
