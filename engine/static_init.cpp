#include <cstdlib>

#include "engine/ox_draw.h"
#include "engine/ox_system.h"
#include "platform/clock.h"

namespace oxSystem {

// Runs before the program proper: the timer resolution, the frame timer at
// 60 frames per second and the limiter on, with no vertical-blank wait until
// the first scene asks for it.
void StaticInit() {
  plat::BeginTimerPeriod(1);
  InitFrameTimer(60);
  FrameLimiterOn = 1;
  oxDraw::SetVSyncWait(0);
}

void StaticExit() { plat::EndTimerPeriod(1); }

}  // namespace oxSystem
