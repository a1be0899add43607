#pragma once
// A fixture for the layer check: an engine header that names a game header.
#include "game/player/player_state.h"
