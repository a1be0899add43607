#pragma once

#include <iterator>

#include "engine/state/callable.h"
#include "engine/state/registry.h"
#include "projectiles/core/kind_registry.h"

// A family's kind table (families/<family>/<family>_kinds.inc) is one row per
// kind, stage by stage in letter order:
//
//   AIMED_FAN(AimedFan3Q, FanShotRecord, 35, NO_CLOCK, SPAWN_ARM_MOVE_DRAW, 3, ...)
//
// kind, record type, pool size, CLOCK or NO_CLOCK, the roles the kind has
// (SPAWN_ARM_MOVE_DRAW, SPAWN_MOVE_DRAW or MOVE_DRAW), the stage, then the
// family's own columns. The macros below turn a row into the kind's pool and
// clock (in the family's state list), its registry row, its callables and its
// reset; each family names its row macro after itself and maps it onto these.

#define KIND_STATE(kind, record, count, clock, ...) \
  STATE_ARRAY(record, kind##Pool, count)            \
  KIND_CLOCK_STATE_##clock(kind)
#define KIND_CLOCK_STATE_CLOCK(kind) STATE_GLOBAL(int, kind##Clock, 0)
#define KIND_CLOCK_STATE_NO_CLOCK(kind)

#define KIND_CLOCK_RESET(clock, kind) KIND_CLOCK_RESET_##clock(kind)
#define KIND_CLOCK_RESET_CLOCK(kind) kind##Clock = 0;
#define KIND_CLOCK_RESET_NO_CLOCK(kind)

#define KIND_CLOCK_ENTRY_CLOCK(kind) registry::MakeEntry(#kind "Clock", kind##Clock)
#define KIND_CLOCK_ENTRY_NO_CLOCK(kind) registry::Entry{}

#define KIND_SPAWN_SPAWN_ARM_MOVE_DRAW(kind) Spawn##kind
#define KIND_SPAWN_SPAWN_MOVE_DRAW(kind) Spawn##kind
#define KIND_SPAWN_MOVE_DRAW(kind) nullptr

#define KIND_ARM_SPAWN_ARM_MOVE_DRAW(kind) Arm##kind
#define KIND_ARM_SPAWN_MOVE_DRAW(kind) nullptr
#define KIND_ARM_MOVE_DRAW(kind) nullptr

// The kind's part of its family's pool reset: the records as the reset
// leaves their type (projectiles/core/shot_reset.h), then the clock.
#define KIND_RESET(kind, record, count, clock, ...) \
  ResetShots(kind##Pool);                            \
  KIND_CLOCK_RESET_##clock(kind)

// The registry row of a kind; armParameters names its family's arm arguments.
#define KIND_ROW(family, armParameters, kind, record, count, clock, roles, stage, ...)               \
  kinds::Kind{#kind,                                                                                  \
              family,                                                                                 \
              stage,                                                                                  \
              registry::MakeEntry(#kind "Pool", kind##Pool),                                          \
              KIND_CLOCK_ENTRY_##clock(kind),                                                         \
              KIND_SPAWN_##roles(kind),                                                               \
              kinds::ArmWith(KIND_ARM_##roles(kind), armParameters),                                  \
              Move##kind,                                                                             \
              Draw##kind},

// The kind's functions without arguments, for the inspector's `call`.
#define KIND_CALLABLES(kind, record, count, clock, roles, ...) KIND_CALLABLES_##roles(kind)
#define KIND_CALLABLES_SPAWN_ARM_MOVE_DRAW(kind) CALLABLE(Spawn##kind), CALLABLE(Move##kind), CALLABLE(Draw##kind),
#define KIND_CALLABLES_SPAWN_MOVE_DRAW(kind) CALLABLE(Spawn##kind), CALLABLE(Move##kind), CALLABLE(Draw##kind),
#define KIND_CALLABLES_MOVE_DRAW(kind) CALLABLE(Move##kind), CALLABLE(Draw##kind),

// Registers a family's registry rows and callables (arrays made with the
// macros above).
#define REGISTER_KINDS(family, rows, callables)                                                             \
  namespace {                                                                                                \
  kinds::KindList family##KindList{#family, rows, static_cast<int>(std::size(rows))};                        \
  const bool family##KindsRegistered = (kinds::Register(&family##KindList), true);                          \
  registry::FunctionList family##KindCallableList{#family, callables, static_cast<int>(std::size(callables))}; \
  const bool family##KindCallablesRegistered = (registry::Register(&family##KindCallableList), true);        \
  }
