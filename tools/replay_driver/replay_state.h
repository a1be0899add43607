#pragma once

#include <cstdio>

// Prints the state the replay compares across builds, as one JSON object: a
// few values a reader wants to see, the back buffer's hash and a checksum of
// the whole registered state.
void PrintReplayState(std::FILE* out, int frame);
