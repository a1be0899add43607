// quoltvirn-replay-LAYOUT SCRIPT FRAMES [FRAME_MS]
// quoltvirn-replay-LAYOUT --values SCRIPT FRAME [FRAME_MS]
// quoltvirn-replay-LAYOUT --fields STORED SCRIPT FRAME [FRAME_MS]
// quoltvirn-replay-LAYOUT --list
// Runs the program on the headless backend for FRAMES frames at a fixed frame
// time (default 1000/60 ms), applying the script's input and inspections (see
// replay_script.h), and prints one JSON object per "dump" or "print" and one
// after the last frame. --values prints instead every registered value at
// frame FRAME (at its dump, or after the frame), one line each; --fields
// prints the values at FRAME that differ from STORED, an earlier --values
// output: area, name, index, field, stored value, new value. --list prints
// every name a script can use.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tools/harness/program_harness.h"
#include "tools/replay_driver/changed_values.h"
#include "tools/replay_driver/inspector.h"
#include "tools/replay_driver/replay_run.h"
#include "tools/replay_driver/replay_script.h"

namespace {

bool ReadFile(const char* path, std::string* text) {
  std::ifstream file(path);
  if (!file) {
    std::fprintf(stderr, "cannot open %s\n", path);
    return false;
  }
  std::stringstream bytes;
  bytes << file.rdbuf();
  *text = bytes.str();
  return true;
}

// The run's values in memory, for --fields.
int RunForValues(const std::vector<ReplayAction>& actions, int frames, double frameMs, std::string* values,
                 std::string* error) {
  char* buffer = nullptr;
  std::size_t size = 0;
  std::FILE* out = open_memstream(&buffer, &size);
  const int status = RunReplay(actions, frames, frameMs, out, error, ReplayOutput::Values);
  std::fclose(out);
  values->assign(buffer, size);
  std::free(buffer);
  return status;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 2 && std::strcmp(argv[1], "--list") == 0) {
    inspector::List(stdout);
    return 0;
  }
  int first = 1;
  const bool values = argc > 1 && std::strcmp(argv[1], "--values") == 0;
  const bool fields = argc > 2 && std::strcmp(argv[1], "--fields") == 0;
  if (values) first = 2;
  if (fields) first = 3;
  if (argc < first + 2 || argc > first + 3) {
    std::fprintf(stderr,
                 "usage: %s SCRIPT FRAMES [FRAME_MS]\n       %s --values SCRIPT FRAME [FRAME_MS]\n"
                 "       %s --fields STORED SCRIPT FRAME [FRAME_MS]\n       %s --list\n",
                 argv[0], argv[0], argv[0], argv[0]);
    return 2;
  }
  const char* scriptPath = argv[first];
  std::string text;
  std::string stored;
  if (!ReadFile(scriptPath, &text) || (fields && !ReadFile(argv[2], &stored))) return 2;
  std::vector<ReplayAction> actions;
  std::string error;
  if (!ParseReplayScript(text, &actions, &error)) {
    std::fprintf(stderr, "%s: %s\n", scriptPath, error.c_str());
    return 2;
  }
  const int frames = std::atoi(argv[first + 1]);
  const double frameMs = argc == first + 3 ? std::atof(argv[first + 2]) : harness::FrameMs60;
  if (frames < 0 || frameMs <= 0.0) {
    std::fprintf(stderr, "FRAMES must be 0 or more and FRAME_MS above 0\n");
    return 2;
  }
  int status = 0;
  if (fields) {
    std::string now;
    status = RunForValues(actions, frames, frameMs, &now, &error);
    if (status == 0) {
      std::printf("area name index field stored new\n");
      if (PrintChangedValues(stored, now, stdout) == 0) {
        std::fprintf(stderr, "no value differs from %s at frame %d\n", argv[2], frames);
      }
    }
  } else {
    status = RunReplay(actions, frames, frameMs, stdout, &error, values ? ReplayOutput::Values : ReplayOutput::Json);
  }
  if (status != 0) std::fprintf(stderr, "%s: %s\n", scriptPath, error.c_str());
  return status;
}
