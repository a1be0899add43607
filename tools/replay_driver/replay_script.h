#pragma once

#include <string>
#include <vector>

#include "engine/state/registry.h"
#include "tools/replay_driver/inspector.h"

// A replay script: one action per line, "FRAME ACTION [ARGS]". Frames count
// from 1; blank lines and lines starting with '#' are skipped. Input and the
// inspector's verbs are applied in script order just before their frame runs;
// dump and picture just after it.
//   down KEY | up KEY     a key goes down or up (KEY: a letter, a digit,
//                         ENTER, ESCAPE, SPACE, LEFT, RIGHT, UP, DOWN, SHIFT,
//                         CTRL, or a virtual-key number)
//   tap KEY               down now and up just after the frame
//   mouse X Y             the cursor moves to client pixel (X, Y)
//   lbutton down|up, rbutton down|up
//   activate 0|1
//   print NAME            one JSON line {"frame":N,"NAME":VALUE}
//   set NAME VALUE        NAME as the inspector reads it (inspector.h)
//   call FUNCTION         a registered function without arguments
//   dump                  prints the state after this frame
//   picture FILE.png      the back buffer after this frame, as a PNG
struct ReplayAction {
  int frame = 0;
  int line = 0;
  std::string verb;
  int a = 0;
  int b = 0;
  std::string name;  // print, set: the name; picture: the file
  std::string value;  // set
  inspector::Target target;
  const registry::Function* function = nullptr;
};

// Parses a script; on an error returns false with a message naming the line.
// The actions come back sorted by frame, in script order within a frame.
bool ParseReplayScript(const std::string& text, std::vector<ReplayAction>* actions, std::string* error);
int ParseKeyName(const std::string& name);
