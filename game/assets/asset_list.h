#pragma once

#include <cstdint>

#include "projectiles/shared/asset_handles.h"

// Every image and sound the game loads, in load order (the rows of
// projectiles/shared/asset_list.inc). Object numbers follow this order from 4.
enum class AssetKind : std::uint8_t { Image, Sound };

struct AssetLoad {
  AssetKind kind;
  const char* path;  // relative to the program's folder
  int* handle;       // where the object or sound number is kept
};

inline constexpr int AssetLoadCount = 0
#define IMAGE(...) +1
#define IMAGE_AGAIN(...) +1
#define SOUND(...) +1
#include "projectiles/shared/asset_list.inc"
#undef IMAGE
#undef IMAGE_AGAIN
#undef SOUND
    ;
static_assert(AssetLoadCount == 240, "238 images and 2 sounds");
extern const AssetLoad AssetList[AssetLoadCount];
