#pragma once

#include <cstddef>

#include "engine/state/callable.h"
#include "engine/state/registry.h"
#include "projectiles/core/kind_registry.h"
#include "projectiles/core/shot_reset.h"

// A family's kind table (families/<family>/<family>_kinds.inc) is one row per
// kind, stage by stage in letter order:
//
//   AIMED_FAN(AimedFan3Q, FanShotRecord, 35, NO_CLOCK, SPAWN_ARM_MOVE_DRAW, 3, ...)
//
// kind, record type, pool size, CLOCK or NO_CLOCK, the roles the kind has
// (SPAWN_ARM_MOVE_DRAW, SPAWN_MOVE_DRAW or MOVE_DRAW), the stage, then the
// family's own columns. Everything of a kind comes from its row:
//
// - the family's header reads the table with KIND_DECLARATIONS: the pool
//   AimedFan3QPool, the clock AimedFan3QClock with CLOCK, and SpawnAimedFan3Q,
//   ArmAimedFan3Q, MoveAimedFan3Q and DrawAimedFan3Q as the roles name them;
// - the family's source includes define_kinds.h, which reads it for the
//   definitions (KIND_DEFINITIONS: the pool, the clock, the traits row
//   AimedFan3Q that the family's templates read, and the role functions, each
//   calling its template with the row: SpawnAimedFan<AimedFan3Q>()), for the
//   kind registry's rows (KIND_ROW, each with the kind's part of the pool
//   reset) and for the callables (KIND_CALLABLES), and registers them with
//   the family's state area, the kinds' pools and clocks in table order.

#define KIND_DECLARATIONS(armParameters, kind, record, count, clock, roles, ...) \
  extern record kind##Pool[count];                                              \
  KIND_CLOCK_DECLARATION_##clock(kind)                                          \
  KIND_ROLE_DECLARATIONS_##roles(kind, armParameters)
#define KIND_CLOCK_DECLARATION_CLOCK(kind) extern int kind##Clock;
#define KIND_CLOCK_DECLARATION_NO_CLOCK(kind)
#define KIND_ROLE_DECLARATIONS_SPAWN_ARM_MOVE_DRAW(kind, armParameters) \
  void Spawn##kind();                                                   \
  void Arm##kind armParameters;                                         \
  KIND_ROLE_DECLARATIONS_MOVE_DRAW(kind, armParameters)
#define KIND_ROLE_DECLARATIONS_SPAWN_MOVE_DRAW(kind, armParameters) \
  void Spawn##kind();                                               \
  KIND_ROLE_DECLARATIONS_MOVE_DRAW(kind, armParameters)
#define KIND_ROLE_DECLARATIONS_MOVE_DRAW(kind, armParameters) \
  void Move##kind();                                          \
  void Draw##kind();

namespace kinds {

// The first members of every family's traits row: the kind's pool, its
// record count and its clock (nullptr for a kind without one).
template <typename Record>
struct KindPool {
  Record* pool;
  int count;
  int* clock;
};

}  // namespace kinds

// `templates` names the family's templates (AimedFan: SpawnAimedFan<K>, ...);
// Traits is the family's traits row type, built from the pool, count and clock
// and then the family's own columns, as the row lists them.
#define KIND_DEFINITIONS(templates, Traits, armParameters, armArguments, kind, record, count, clock, roles, \
                         stage, ...)                                                                      \
  record kind##Pool[count] = {};                                                                          \
  KIND_CLOCK_DEFINITION_##clock(kind)                                                                     \
  constexpr Traits kind{kind##Pool, count, KIND_CLOCK_ADDRESS_##clock(kind) __VA_OPT__(, ) __VA_ARGS__};   \
  KIND_FUNCTIONS_##roles(templates, kind, armParameters, armArguments)
#define KIND_CLOCK_DEFINITION_CLOCK(kind) int kind##Clock = 0;
#define KIND_CLOCK_DEFINITION_NO_CLOCK(kind)
#define KIND_CLOCK_ADDRESS_CLOCK(kind) &kind##Clock
#define KIND_CLOCK_ADDRESS_NO_CLOCK(kind) nullptr
#define KIND_FUNCTIONS_SPAWN_ARM_MOVE_DRAW(templates, kind, armParameters, armArguments) \
  void Spawn##kind() { Spawn##templates<kind>(); }                                       \
  void Arm##kind armParameters { Arm##templates<kind> armArguments; }                    \
  KIND_FUNCTIONS_MOVE_DRAW(templates, kind, armParameters, armArguments)
#define KIND_FUNCTIONS_SPAWN_MOVE_DRAW(templates, kind, armParameters, armArguments) \
  void Spawn##kind() { Spawn##templates<kind>(); }                                   \
  KIND_FUNCTIONS_MOVE_DRAW(templates, kind, armParameters, armArguments)
#define KIND_FUNCTIONS_MOVE_DRAW(templates, kind, armParameters, armArguments) \
  void Move##kind() { Move##templates<kind>(); }                               \
  void Draw##kind() { Draw##templates<kind>(); }

namespace kinds {

// A kind's part of the pool reset: every record of the pool as resetRecord
// leaves it (projectiles/core/shot_reset.h), then the clock.
template <auto& pool, auto resetRecord, int* clock>
void ResetKind() {
  for (auto& r : pool) resetRecord(r);
  if constexpr (clock != nullptr) *clock = 0;
}

}  // namespace kinds

// The registry row of a kind; family is the family's name as text, and
// armArguments, the family's arm arguments in parentheses, (index, groupFirst),
// name them in the row.
#define KIND_ROW(family, armArguments, resetRecord, kind, record, count, clock, roles, stage, ...)             \
  kinds::Kind{#kind,                                                                                           \
              family,                                                                                          \
              stage,                                                                                           \
              registry::MakeEntry(#kind "Pool", kind##Pool, registry::StartAtZero<kind##Pool>),                \
              KIND_CLOCK_ENTRY_##clock(kind),                                                                  \
              KIND_SPAWN_##roles(kind),                                                                        \
              kinds::ArmWith(KIND_ARM_##roles(kind), KIND_TEXT armArguments),                                  \
              Move##kind,                                                                                      \
              Draw##kind,                                                                                      \
              kinds::ResetKind<kind##Pool, resetRecord, KIND_CLOCK_ADDRESS_##clock(kind)>},
#define KIND_TEXT(...) #__VA_ARGS__
#define KIND_NAME(name) KIND_TEXT(name)
#define KIND_CLOCK_ENTRY_CLOCK(kind) registry::MakeEntry(#kind "Clock", kind##Clock, registry::StartAtZero<kind##Clock>)
#define KIND_CLOCK_ENTRY_NO_CLOCK(kind) registry::Entry{}
#define KIND_SPAWN_SPAWN_ARM_MOVE_DRAW(kind) Spawn##kind
#define KIND_SPAWN_SPAWN_MOVE_DRAW(kind) Spawn##kind
#define KIND_SPAWN_MOVE_DRAW(kind) nullptr
#define KIND_ARM_SPAWN_ARM_MOVE_DRAW(kind) Arm##kind
#define KIND_ARM_SPAWN_MOVE_DRAW(kind) nullptr
#define KIND_ARM_MOVE_DRAW(kind) nullptr

// The kind's functions without arguments, for the inspector's `call`.
#define KIND_CALLABLES(kind, record, count, clock, roles, ...) KIND_CALLABLES_##roles(kind)
#define KIND_CALLABLES_SPAWN_ARM_MOVE_DRAW(kind) CALLABLE(Spawn##kind), KIND_CALLABLES_MOVE_DRAW(kind)
#define KIND_CALLABLES_SPAWN_MOVE_DRAW(kind) CALLABLE(Spawn##kind), KIND_CALLABLES_MOVE_DRAW(kind)
#define KIND_CALLABLES_MOVE_DRAW(kind) CALLABLE(Move##kind), CALLABLE(Draw##kind),

namespace kinds {

// A family's registration: its kinds, its callables, and its state area,
// named after the family, whose entries are the kinds' pools and clocks in
// table order.
template <std::size_t KindCount, std::size_t CallableCount>
struct Family {
  KindList kindList;
  registry::FunctionList callableList;
  registry::Area area;
  registry::Entry entries[2 * KindCount] = {};

  Family(const char* family, const Kind (&kinds)[KindCount], const registry::Function (&callables)[CallableCount])
      : kindList{family, kinds, static_cast<int>(KindCount)},
        callableList{family, callables, static_cast<int>(CallableCount)},
        area{family} {
    int entryCount = 0;
    for (const Kind& kind : kinds) {
      entries[entryCount++] = kind.pool;
      if (kind.clock.address != nullptr) entries[entryCount++] = kind.clock;
    }
    Register(&kindList);
    registry::Register(&callableList);
    registry::Register(&area, entries, entryCount);
  }
};

// The family's pool reset: its kinds in table order.
template <std::size_t KindCount>
void ResetPools(const Kind (&kinds)[KindCount]) {
  for (const Kind& kind : kinds) kind.reset();
}

}  // namespace kinds
