#pragma once

#include <cstdint>

// Every image and sound the game loads, in load order. Object numbers follow
// this order from 4, so it must not be sorted or regrouped.
enum class AssetKind : std::uint8_t { Image, Sound };

struct AssetLoad {
  AssetKind kind;
  const char* path;  // relative to the program's folder
  int* handle;       // where the object or sound number is kept
};

inline constexpr int AssetLoadCount = 240;
extern const AssetLoad AssetList[AssetLoadCount];
