// quoltvirn-replay-LAYOUT SCRIPT FRAMES [FRAME_MS]
// Runs the program on the headless backend for FRAMES frames at a fixed frame
// time (default 1000/60 ms), applying the script's input, and prints one JSON
// object per "dump" and one after the last frame.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/app_frame.h"
#include "engine/ox_system.h"
#include "layouts/layout.h"
#include "platform/headless/headless.h"
#include "tools/harness/program_harness.h"
#include "tools/replay_driver/replay_state.h"
#include "tools/replay_driver/replay_script.h"

namespace {

void Apply(const ReplayAction& action) {
  using plat::EventType;
  if (action.verb == "down" || action.verb == "tap") harness::PressKey(action.a);
  if (action.verb == "up") harness::ReleaseKey(action.a);
  if (action.verb == "mouse") headless::PushEvent({EventType::MouseMove, action.a, action.b});
  if (action.verb == "lbutton") {
    headless::PushEvent({action.a ? EventType::LeftButtonDown : EventType::LeftButtonUp, 0, 0});
  }
  if (action.verb == "rbutton") {
    headless::PushEvent({action.a ? EventType::RightButtonDown : EventType::RightButtonUp, 0, 0});
  }
  if (action.verb == "activate") headless::PushEvent({EventType::Activate, action.a, 0});
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3 || argc > 4) {
    std::fprintf(stderr, "usage: %s SCRIPT FRAMES [FRAME_MS]\n", argv[0]);
    return 2;
  }
  std::ifstream file(argv[1]);
  if (!file) {
    std::fprintf(stderr, "cannot open %s\n", argv[1]);
    return 2;
  }
  std::stringstream text;
  text << file.rdbuf();
  std::vector<ReplayAction> actions;
  std::string error;
  if (!ParseReplayScript(text.str(), &actions, &error)) {
    std::fprintf(stderr, "%s: %s\n", argv[1], error.c_str());
    return 2;
  }
  const int frames = std::atoi(argv[2]);
  const double frameMs = argc == 4 ? std::atof(argv[3]) : harness::FrameMs60;
  if (frames < 0 || frameMs <= 0.0) {
    std::fprintf(stderr, "FRAMES must be 0 or more and FRAME_MS above 0\n");
    return 2;
  }

  harness::ResetPlatform();
  if (!harness::StartProgram()) {
    std::fprintf(stderr, "the program did not start\n");
    return 1;
  }
  for (int frame = 1; frame <= frames && !harness::Ended(); ++frame) {
    bool dump = false;
    for (const ReplayAction& action : actions) {
      if (action.frame != frame) continue;
      if (action.verb == "dump") dump = true;
      Apply(action);
    }
    harness::DrainEvents();
    harness::RunFrame(frameMs);
    for (const ReplayAction& action : actions) {
      if (action.frame == frame && action.verb == "tap") harness::ReleaseKey(action.a);
    }
    if (dump) PrintReplayState(frame);
  }
  PrintReplayState(frames);
  return 0;
}
