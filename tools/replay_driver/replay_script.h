#pragma once

#include <string>
#include <vector>

// A replay script: one action per line, "FRAME ACTION [ARGS]", applied just
// before that frame (frames count from 1). Blank lines and lines starting
// with '#' are skipped.
//   down KEY | up KEY     a key goes down or up (KEY: a letter, a digit,
//                         ENTER, ESCAPE, SPACE, LEFT, RIGHT, UP, DOWN, SHIFT,
//                         CTRL, or a virtual-key number)
//   tap KEY               down now and up just after the frame
//   mouse X Y             the cursor moves to client pixel (X, Y)
//   lbutton down|up, rbutton down|up
//   activate 0|1
//   dump                  prints the state after this frame
struct ReplayAction {
  int frame = 0;
  std::string verb;
  int a = 0;
  int b = 0;
};

// Parses a script; on an error returns false with a message naming the line.
bool ParseReplayScript(const std::string& text, std::vector<ReplayAction>* actions, std::string* error);
int ParseKeyName(const std::string& name);
