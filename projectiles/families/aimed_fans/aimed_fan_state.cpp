/*
 * Defines the aimed fans' state, registers each kind of aimed_fan_kinds.inc with its callables,
 * and resets every pool. The table is expanded three times, into kind rows, callables and resets,
 * so all three keep its order.
 */
#include "projectiles/families/aimed_fans/aimed_fans.h"

#define STATE_LIST "projectiles/families/aimed_fans/aimed_fan_state.inc"
#include "engine/state/define_list.h"

#include <cstddef>

#include "projectiles/core/shot_reset.h"

namespace {

// The names index and groupFirst match the arm function's two parameters.
const kinds::Kind AimedFanKinds[] = {
#define AIMED_FAN(...) KIND_ROW("AimedFans", "index, groupFirst", __VA_ARGS__)
#include "projectiles/families/aimed_fans/aimed_fan_kinds.inc"
#undef AIMED_FAN
};

const registry::Function AimedFanCallables[] = {
#define AIMED_FAN KIND_CALLABLES
#include "projectiles/families/aimed_fans/aimed_fan_kinds.inc"
#undef AIMED_FAN
};

}  // namespace

REGISTER_KINDS(AimedFans, AimedFanKinds, AimedFanCallables)

namespace {

// AimedFan3V and AimedFan3W fly ring records, which reset as fan shots here.
template <std::size_t N>
void ResetAimedFanShots(FanShotRecord (&pool)[N]) {
  ResetShots(pool);
}

// Chosen over the fan overload by the pool's record type.
template <std::size_t N>
void ResetAimedFanShots(RingShotRecord (&pool)[N]) {
  for (RingShotRecord& r : pool) ResetFanRingShot(r);
}

}  // namespace

// Table order, pool by pool.
void ResetAimedFanPools() {
// After each pool's reset, the row's clock column goes to KIND_CLOCK_RESET.
#define AIMED_FAN(kind, record, count, clock, ...) \
  ResetAimedFanShots(kind##Pool);                    \
  KIND_CLOCK_RESET(clock, kind)
#include "projectiles/families/aimed_fans/aimed_fan_kinds.inc"
#undef AIMED_FAN
}
