#include "tools/replay_driver/replay_state.h"

#include <cinttypes>
#include <cstdio>

#include "engine/app_frame.h"
#include "engine/ox_system.h"
#include "layouts/layout.h"
#include "tools/harness/program_harness.h"

void PrintReplayState(int frame) {
  std::printf(
      "{\"layout\":\"%s\",\"frame\":%d,\"backBuffer\":\"%016" PRIx64
      "\",\"SceneNumber\":%d,\"SceneChanged\":%d,\"FrameDelta\":%.3f}\n",
      layout::Name, frame, harness::BackBufferHash(), SceneNumber, SceneChanged, FrameDelta);
}
