#pragma once

// The images and sounds are loaded by the game; the projectiles draw with the
// same object numbers, so the handles are declared at this layer.
#define STATE_LIST "projectiles/shared/asset_handles.inc"
#include "engine/state/declare_list.h"
