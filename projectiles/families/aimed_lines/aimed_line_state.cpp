/*
 * Defines the aimed lines' state, registers each kind of aimed_line_kinds.inc with its callables
 * through the legacy macros, and resets every pool in table order.
 */
#include "projectiles/families/aimed_lines/aimed_lines.h"

#define STATE_LIST "projectiles/families/aimed_lines/aimed_line_state.inc"
#include "engine/state/define_list.h"

#include "projectiles/core/shot_reset.h"

namespace {

// The empty name list fits the lines, whose kinds have no arm function.
const kinds::Kind AimedLineKinds[] = {
#define AIMED_LINE(...) LEGACY_KIND_ROW("AimedLines", "", __VA_ARGS__)
#include "projectiles/families/aimed_lines/aimed_line_kinds.inc"
#undef AIMED_LINE
};

const registry::Function AimedLineCallables[] = {
#define AIMED_LINE KIND_CALLABLES
#include "projectiles/families/aimed_lines/aimed_line_kinds.inc"
#undef AIMED_LINE
};

}  // namespace

LEGACY_REGISTER_KINDS(AimedLines, AimedLineKinds, AimedLineCallables)

// Table order, pool by pool.
void ResetAimedLinePools() {
// Each table row becomes one pool's reset.
#define AIMED_LINE KIND_RESET
#include "projectiles/families/aimed_lines/aimed_line_kinds.inc"
#undef AIMED_LINE
}
