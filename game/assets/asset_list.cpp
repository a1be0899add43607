/*
 * Builds AssetList with one entry per row of asset_list.inc, in that row order.
 */
#include "game/assets/asset_list.h"

namespace {
using enum AssetKind;
}  // namespace

// The IMAGE rows' extra arguments are dropped; only kind, path and handle address are kept.
const AssetLoad AssetList[AssetLoadCount] = {
#define IMAGE(handle, path, ...) {Image, path, &handle},
#define IMAGE_AGAIN(handle, path) {Image, path, &handle},
#define SOUND(handle, path) {Sound, path, &handle},
#include "projectiles/shared/asset_list.inc"
#undef IMAGE
#undef IMAGE_AGAIN
#undef SOUND
};
