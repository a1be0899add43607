#pragma once

#include <cstdio>

// Prints the state the replay compares across builds, as one JSON object: a
// few values a reader wants to see, the back buffer's hash, a checksum of the
// whole registered state and, last, under "areas", one checksum per state
// area, which tells where a difference lies.
void PrintReplayState(std::FILE* out, int frame);
