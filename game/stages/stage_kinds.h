#pragma once

#include "game/stages/stage_frame.h"

// Every projectile kind of a stage, in the order its frame moves and draws
// them. A kind no script fires is still called: its pool stays parked.
extern const KindCall Stage1Kinds[39];
extern const KindCall Stage2Kinds[65];
extern const KindCall Stage3Kinds[84];
