#pragma once

#include "projectiles/core/kind_table.h"
#include "projectiles/core/records.h"

#define STATE_LIST "projectiles/spare_shot/spare_shot_state.inc"
#include "engine/state/declare_list.h"

// The pool as the pool reset leaves it.
void ResetSpareShotPool();

void MoveSpareShot1A();
void DrawSpareShot1A();
