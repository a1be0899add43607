#include "tools/harness/program_harness.h"

#include <cmath>

#include "engine/app_frame.h"
#include "engine/ox_draw.h"
#include "engine/ox_input.h"
#include "engine/ox_system.h"
#include "engine/state/registry.h"
#include "game/register_game.h"

namespace harness {

namespace {
bool ended = false;
std::int64_t lastFrameDueUs = 0;
}  // namespace

// Each run begins as if the program had just been started: every registered
// global, record and pool holds its start value. The game hands its functions
// to the engine once, as main does; tests may then put scenes of their own
// into the table (the fixture gives the game's back).
void ResetProcessState() {
  registry::ResetAllToStart();
  static const bool registered = (RegisterGame(), true);
  (void)registered;
}

void ResetPlatform(const headless::Config& config) {
  headless::Reset(config);
  ResetProcessState();
  ended = false;
  lastFrameDueUs = 0;
  oxSystem::StaticInit();
}

bool StartProgram(bool activate) {
  ended = !StartUpProgram();
  if (ended) return false;
  if (activate) headless::PushEvent({plat::EventType::Activate, 1, 0});
  lastFrameDueUs = headless::NowMicroseconds();
  return DrainEvents();
}

bool DrainEvents() {
  while (!ended && headless::PendingEventCount() > 0) {
    if (!RunMainLoopTurn()) ended = true;
  }
  return !ended;
}

bool RunFrame(double frameMs, int maxTurns) {
  if (ended) return false;
  lastFrameDueUs += std::llround(frameMs * 1000.0);
  const std::int64_t now = headless::NowMicroseconds();
  if (lastFrameDueUs > now) headless::AdvanceMicroseconds(lastFrameDueUs - now);
  for (int turn = 0; turn < maxTurns; ++turn) {
    if (!RunMainLoopTurn()) {
      ended = true;
      return false;
    }
    if (LastTurnRanFrame()) return true;
  }
  return false;
}

int RunFrames(int n, double frameMs) {
  int ran = 0;
  for (int i = 0; i < n; ++i) {
    if (RunFrame(frameMs)) ++ran;
  }
  return ran;
}

int RunIdleTurns(int maxTurns) {
  int frames = 0;
  for (int turn = 0; turn < maxTurns && !ended; ++turn) {
    if (!RunMainLoopTurn()) {
      ended = true;
      break;
    }
    if (LastTurnRanFrame()) ++frames;
  }
  return frames;
}

bool Ended() { return ended; }

int ExitCode() { return ExitStatus; }

void PressKey(int virtualKey) { headless::PushKeyDown(virtualKey); }

void ReleaseKey(int virtualKey) { headless::PushKeyUp(virtualKey); }

std::uint64_t BackBufferHash() {
  if (BackSurface == nullptr) return 0;
  if (BackSurface->pixels32 != nullptr) {
    return headless::HashPixels(BackSurface->pixels32, BackSurface->width * 4, BackSurface->height, BackSurface->pitch * 4);
  }
  if (BackSurface->pixels16 != nullptr) {
    return headless::HashPixels(BackSurface->pixels16, BackSurface->width * 2, BackSurface->height, BackSurface->pitch * 2);
  }
  return 0;
}

}  // namespace harness
