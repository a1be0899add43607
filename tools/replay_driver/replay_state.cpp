/*
 * Prints one JSON line per call: the layout name, the frame, a few game values, the back buffer's
 * hash, a checksum of all registered state, and one checksum per registered area.
 */
#include "tools/replay_driver/replay_state.h"

#include <cinttypes>
#include <cstdio>

#include "engine/app_frame.h"
#include "engine/ox_input.h"
#include "engine/ox_system.h"
#include "engine/state/registry.h"
#include "game/player/player_state.h"
#include "game/session/session_state.h"
#include "layouts/layout.h"
#include "tools/harness/program_harness.h"
#include "tools/replay_driver/inspector.h"

void PrintReplayState(std::FILE* out, int frame) {
  std::fprintf(
      out,
      "{\"layout\":\"%s\",\"frame\":%d,\"backBuffer\":\"%016" PRIx64 "\",\"state\":\"%016" PRIx64
      "\",\"SceneNumber\":%d,\"SceneChanged\":%d,\"FrameDelta\":%.3f,"
      "\"StageClock\":%.3f,\"Score\":%d,\"HighScore\":%d,\"PlayerStock\":%d,"
      "\"PlayerX\":%.3f,\"PlayerY\":%.3f,\"KeyboardControl\":%d,\"MouseControl\":%d,"
      "\"NoDeathMode\":%d,\"Paused\":%d,\"LastKey\":%d,\"areas\":{",
      layout::Name, frame, harness::BackBufferHash(), registry::Checksum(), SceneNumber, SceneChanged, FrameDelta,
      StageClock, Score, HighScore, PlayerStock, PlayerX, PlayerY, KeyboardControl, MouseControl,
      NoDeathMode, Paused, LastKey);
  const char* separator = "";
  // Areas are listed in the order AreasByName gives, so lines from different runs line up; the
  // separator is empty before the first area.
  for (const registry::Area* area : inspector::AreasByName()) {
    std::fprintf(out, "%s\"%s\":\"%016" PRIx64 "\"", separator, area->name, registry::Checksum(*area));
    separator = ",";
  }
  std::fprintf(out, "}}\n");
}
