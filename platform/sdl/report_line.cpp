#include <cstdio>

#include "platform/report_line.h"

namespace plat {

// One call, so that a line from the audio thread (the synthesizer's) and one
// from the game's never mix.
void ReportLine(const char* text) {
  std::fprintf(stderr, "quoltvirn: %s\n", text != nullptr ? text : "");
  std::fflush(stderr);
}

}  // namespace plat
