#pragma once

#include "platform/headless/headless.h"

// The test backend with hashEveryPresent off: a present only copies the
// frame. Hashing every presented frame costs more than a frame of the game,
// and the benchmarks measure the game.
inline headless::Config UnhashedBackend() {
  headless::Config config;
  config.hashEveryPresent = false;
  return config;
}
