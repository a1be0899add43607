// quoltvirn-replay-LAYOUT SCRIPT FRAMES [FRAME_MS]
// quoltvirn-replay-LAYOUT --list
// Runs the program on the headless backend for FRAMES frames at a fixed frame
// time (default 1000/60 ms), applying the script's input and inspections (see
// replay_script.h), and prints one JSON object per "dump" or "print" and one
// after the last frame. --list prints every name a script can use.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tools/harness/program_harness.h"
#include "tools/replay_driver/inspector.h"
#include "tools/replay_driver/replay_run.h"
#include "tools/replay_driver/replay_script.h"

int main(int argc, char** argv) {
  if (argc == 2 && std::strcmp(argv[1], "--list") == 0) {
    inspector::List(stdout);
    return 0;
  }
  if (argc < 3 || argc > 4) {
    std::fprintf(stderr, "usage: %s SCRIPT FRAMES [FRAME_MS]\n       %s --list\n", argv[0], argv[0]);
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
  const int status = RunReplay(actions, frames, frameMs, stdout, &error);
  if (status != 0) std::fprintf(stderr, "%s: %s\n", argv[1], error.c_str());
  return status;
}
