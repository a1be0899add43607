#pragma once

// Prints the state the replay compares across builds, as one JSON object.
void PrintReplayState(int frame);
