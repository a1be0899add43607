#pragma once

#include <iterator>

#include "engine/state/registry.h"

// Registers functions without arguments under their own names, so that a test
// or a replay script can call them:
//
//   REGISTER_CALLABLES(Resets, CALLABLE(ResetObjectPools), CALLABLE(ResetPlayerAndEnemies))
#define CALLABLE(function) registry::Function{#function, function}

#define REGISTER_CALLABLES(list, ...)                                                               \
  namespace {                                                                                       \
  const registry::Function list##Callables[] = {__VA_ARGS__};                                       \
  registry::FunctionList list##CallableList{#list, list##Callables,                                 \
                                            static_cast<int>(std::size(list##Callables))};          \
  const bool list##CallablesRegistered = (registry::Register(&list##CallableList), true);           \
  }
