#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "tools/replay_driver/replay_script.h"

// Boots the program on the headless backend and runs it for `frames` frames
// at a fixed frame time, applying the actions (sorted by frame) as it goes.
// Dumps and prints go to out. Returns 0, or 1 with a message when the program
// did not start or a picture could not be written.
int RunReplay(const std::vector<ReplayAction>& actions, int frames, double frameMs, std::FILE* out,
              std::string* error);
