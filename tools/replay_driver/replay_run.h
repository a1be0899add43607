#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "tools/replay_driver/replay_script.h"

// What a run prints to out: the JSON line of each dump and print and one
// after the last frame (what a stored replay holds), or only every registered
// value (inspector::PrintValues) at the last frame, taken where its first dump
// is taken or, with no dump there, after the frame.
enum class ReplayOutput { Json, Values };

// Boots the program on the headless backend and runs it for `frames` frames
// at a fixed frame time, applying the actions (sorted by frame) as it goes.
// Returns 0, or 1 with a message when the program did not start or a picture
// could not be written.
int RunReplay(const std::vector<ReplayAction>& actions, int frames, double frameMs, std::FILE* out,
              std::string* error, ReplayOutput output = ReplayOutput::Json);
