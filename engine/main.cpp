// The game's entry point, one executable per layout. The command line is ignored.
#include <cstdlib>

#include "engine/app_frame.h"
#include "engine/ox_system.h"

namespace {

// The timer and the frame limiter are set up before main, as the program's
// static start-up; the exit handler gives the timer resolution back.
struct StaticStartUp {
  StaticStartUp() {
    oxSystem::StaticInit();
    std::atexit(oxSystem::StaticExit);
  }
};
const StaticStartUp staticStartUp;

}  // namespace

int main() { return WinMain(); }
