#include "engine/app_frame.h"
#include "game/title_scene.h"

// The scene functions by scene number. The stages (2, 3, 6) and the ending (4)
// have no function yet, so those numbers run nothing, as 5 never does.
SceneFunction SceneTable[SceneTableSize] = {
    nullptr,           // 0
    UpdateTitleScene,  // 1
    nullptr,           // 2 stage 1
    nullptr,           // 3 stage 2
    nullptr,           // 4 ending
    nullptr,           // 5
    nullptr,           // 6 stage 3
};
