/*
 * Defines the curving streams' state, registers each kind of curving_stream_kinds.inc with its
 * callables through the legacy macros, and resets every pool in table order.
 */
#include "projectiles/families/curving_streams/curving_streams.h"

#define STATE_LIST "projectiles/families/curving_streams/curving_stream_state.inc"
#include "engine/state/define_list.h"

#include "projectiles/core/shot_reset.h"

namespace {

// The name k matches the arm function's one parameter, the record to fire.
const kinds::Kind CurvingStreamKinds[] = {
#define CURVING_STREAM(...) LEGACY_KIND_ROW("CurvingStreams", "k", __VA_ARGS__)
#include "projectiles/families/curving_streams/curving_stream_kinds.inc"
#undef CURVING_STREAM
};

const registry::Function CurvingStreamCallables[] = {
#define CURVING_STREAM KIND_CALLABLES
#include "projectiles/families/curving_streams/curving_stream_kinds.inc"
#undef CURVING_STREAM
};

}  // namespace

LEGACY_REGISTER_KINDS(CurvingStreams, CurvingStreamKinds, CurvingStreamCallables)

// Table order, pool by pool.
void ResetCurvingStreamPools() {
// Each table row becomes one pool's reset.
#define CURVING_STREAM KIND_RESET
#include "projectiles/families/curving_streams/curving_stream_kinds.inc"
#undef CURVING_STREAM
}
