/*
 * Defines the rotating-stream family's state and registers its kinds. The kinds table is included
 * three times with ROTATING_STREAM bound to a different row macro each time, so kinds, callables
 * and pool resets line up row by row.
 */
#include "projectiles/families/rotating_streams/rotating_streams.h"

#define STATE_LIST "projectiles/families/rotating_streams/rotating_stream_state.inc"
#include "engine/state/define_list.h"

#include "projectiles/core/shot_reset.h"

namespace {

// The string "slot, step" matches ArmRotatingStream's parameters: the record to arm and the
// 10-degree step count of its heading.
const kinds::Kind RotatingStreamKinds[] = {
#define ROTATING_STREAM(...) LEGACY_KIND_ROW("RotatingStreams", "slot, step", __VA_ARGS__)
#include "projectiles/families/rotating_streams/rotating_stream_kinds.inc"
#undef ROTATING_STREAM
};

const registry::Function RotatingStreamCallables[] = {
#define ROTATING_STREAM KIND_CALLABLES
#include "projectiles/families/rotating_streams/rotating_stream_kinds.inc"
#undef ROTATING_STREAM
};

}  // namespace

LEGACY_REGISTER_KINDS(RotatingStreams, RotatingStreamKinds, RotatingStreamCallables)

// Table order, pool by pool.
void ResetRotatingStreamPools() {
#define ROTATING_STREAM KIND_RESET
#include "projectiles/families/rotating_streams/rotating_stream_kinds.inc"
#undef ROTATING_STREAM
}
