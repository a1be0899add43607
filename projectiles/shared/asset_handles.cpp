/*
 * Defines the asset handles that asset_handles.h declares from the same list.
 */
#include "projectiles/shared/asset_handles.h"

#define STATE_LIST "projectiles/shared/asset_handles.inc"
#include "engine/state/define_list.h"
