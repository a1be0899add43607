#include "platform/headless/headless.h"
#include "platform/headless/headless_internal.h"

namespace headless {

namespace {
// Made on first use: the engine's static start-up may ask for the
// configuration before any test has called Reset, and before this file's own
// statics would have been constructed.
Config& Current() {
  static Config current;
  return current;
}
}  // namespace

void Reset(const Config& config) {
  Current() = config;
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

const Config& CurrentConfig() { return Current(); }

}  // namespace headless
