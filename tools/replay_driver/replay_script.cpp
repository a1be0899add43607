/*
 * Turns replay script text into ReplayActions: each non-blank line that does not start with '#'
 * gives one action, whose arguments are checked by verb. Inspector names and callable functions
 * are resolved while parsing, so a bad name fails before the program starts. ParseKeyName maps key
 * words to key codes.
 */
#include "tools/replay_driver/replay_script.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <sstream>

#include "platform/window.h"

// Matching ignores case. Named keys are tried first, then a single letter or digit as its
// upper-case character code, then a decimal number from 1 to 255; 0 means the key is unknown. For
// example, "a" gives 65, "7" gives '7' (55) rather than 7, and "13" gives 13.
int ParseKeyName(const std::string& name) {
  static const struct {
    const char* name;
    int key;
  } named[] = {
      {"ENTER", plat::vk::Return}, {"ESCAPE", plat::vk::Escape}, {"SPACE", plat::vk::Space},
      {"LEFT", plat::vk::Left},    {"RIGHT", plat::vk::Right},   {"UP", plat::vk::Up},
      {"DOWN", plat::vk::Down},    {"SHIFT", plat::vk::Shift},   {"CTRL", plat::vk::Control},
  };
  std::string upper;
  for (char c : name) upper += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  for (const auto& entry : named) {
    if (upper == entry.name) return entry.key;
  }
  if (upper.size() == 1 && std::isalnum(static_cast<unsigned char>(upper[0]))) return upper[0];
  char* end = nullptr;
  const long number = std::strtol(upper.c_str(), &end, 10);
  if (!upper.empty() && end != nullptr && *end == '\0' && number > 0 && number < 256) return static_cast<int>(number);
  return 0;
}

bool ParseReplayScript(const std::string& text, std::vector<ReplayAction>* actions, std::string* error) {
  std::istringstream lines(text);
  std::string line;
  int lineNumber = 0;
  while (std::getline(lines, line)) {
    ++lineNumber;
    std::istringstream words(line);
    std::string first;
    // A successful >> leaves a non-empty word, so first[0] is valid; a '#' after leading spaces
    // also marks a comment.
    if (!(words >> first) || first[0] == '#') continue;
    ReplayAction action;
    action.line = lineNumber;
    // A frame that is not a number reads as 0 and fails the frame >= 1 check below.
    action.frame = std::atoi(first.c_str());
    std::string arg1, arg2, extra;
    // extra catches a fourth word; only print and set reject one.
    words >> action.verb >> arg1 >> arg2 >> extra;
    std::string why;
    bool ok = action.frame >= 1;
    if (action.verb == "down" || action.verb == "up" || action.verb == "tap") {
      action.a = ParseKeyName(arg1);
      ok = ok && action.a != 0;
    } else if (action.verb == "mouse") {
      action.a = std::atoi(arg1.c_str());
      action.b = std::atoi(arg2.c_str());
      // A missing Y is rejected, but a word that is not a number reads as 0.
      ok = ok && !arg2.empty();
    } else if (action.verb == "lbutton" || action.verb == "rbutton") {
      ok = ok && (arg1 == "down" || arg1 == "up");
      action.a = arg1 == "down" ? 1 : 0;
    } else if (action.verb == "activate") {
      // The argument is not checked; a word that is not a number activates with 0.
      action.a = std::atoi(arg1.c_str());
    } else if (action.verb == "print" || action.verb == "set") {
      action.name = arg1;
      action.value = arg2;
      // print takes exactly one word and set exactly two.
      ok = ok && !arg1.empty() && (action.verb == "print" ? arg2.empty() : !arg2.empty()) && extra.empty();
      // The inspector's reason, if any, is added to the line's error message.
      if (ok && !inspector::Resolve(arg1, &action.target, &why)) ok = false;
    } else if (action.verb == "call") {
      action.function = registry::FindFunction(arg1);
      if (action.function == nullptr) why = "no function '" + arg1 + "' can be called";
      ok = ok && action.function != nullptr && arg2.empty();
    } else if (action.verb == "picture") {
      action.name = arg1;
      ok = ok && !arg1.empty() && arg2.empty();
    } else if (action.verb != "dump") {
      ok = false;
      why = "no verb '" + action.verb + "'";
    }
    if (!ok) {
      *error = "line " + std::to_string(lineNumber) + ": cannot read '" + line + "'";
      if (!why.empty()) *error += ": " + why;
      return false;
    }
    actions->push_back(action);
  }
  // The sort is stable, so actions keep script order within a frame; RunReplay walks the actions
  // assuming the frames ascend.
  std::stable_sort(actions->begin(), actions->end(),
                   [](const ReplayAction& a, const ReplayAction& b) { return a.frame < b.frame; });
  return true;
}
