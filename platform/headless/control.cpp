#include "platform/headless/headless.h"
#include "platform/headless/headless_internal.h"

namespace headless {

namespace {
// Constant-initialised: the engine's static start-up may ask the clock before
// any test has called Reset.
constinit Config current;
}  // namespace

void Reset(const Config& config) {
  current = config;
  internal::ResetLog();
  internal::ResetClock(config);
  internal::ResetEvents();
  internal::ResetFaults();
  internal::ResetFiles(config);
  internal::ResetResources();
  internal::ResetWindow();
  internal::ResetInstance();
  internal::ResetCursor();
  internal::ResetDisplay();
  internal::ResetSound();
  internal::ResetMusic();
  internal::ResetJoysticks();
  internal::ResetText();
}

const Config& CurrentConfig() { return current; }

}  // namespace headless
