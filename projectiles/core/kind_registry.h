#pragma once

#include <cstddef>
#include <string_view>

#include "engine/state/registry.h"

// The registry of the projectile kinds: every kind's name, family, pool, clock,
// role functions and stage, made from the families' kind tables. Tests and
// the tools sweep it; the stage frames never look at it, and the pool reset
// only runs each family's rows' reset in order.
namespace kinds {

// An arm routine takes one int or two, as its family's arm functions do.
struct ArmRoutine {
  void (*withOne)(int) = nullptr;
  void (*withTwo)(int, int) = nullptr;
  const char* parameters = "";  // "index, groupFirst"
};

struct Kind {
  const char* name;      // "AimedFan3Q"
  const char* family;    // "AimedFans"
  int stage;             // the stage whose frame moves and draws it
  registry::Entry pool;  // AimedFan3QPool: address, record type, count
  registry::Entry clock; // AimedFan3QClock; address nullptr when the kind has none
  void (*spawn)();       // nullptr when the kind has no spawner
  ArmRoutine arm;
  void (*move)();
  void (*draw)();
  void (*reset)();       // its part of the pool reset: the pool's records, then the clock
};

struct KindList {
  const char* family;
  const Kind* kinds;
  int count;
  KindList* next = nullptr;
};

void Register(KindList* list);
const KindList* FirstKindList();
const Kind* FindKind(std::string_view name);
int KindCount();

constexpr ArmRoutine ArmWith(std::nullptr_t, const char*) { return {}; }
constexpr ArmRoutine ArmWith(void (*arm)(int), const char* parameters) { return {arm, nullptr, parameters}; }
constexpr ArmRoutine ArmWith(void (*arm)(int, int), const char* parameters) {
  return {nullptr, arm, parameters};
}

}  // namespace kinds
