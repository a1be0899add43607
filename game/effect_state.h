#pragma once

#include <cstdint>

// Sparks thrown by the player's path shots at a boss, and the debris pools
// that the stages move and draw but nothing fills.

struct FragmentRecord {
  float x;  // top-left of a 14 x 14 fragment
  float y;
  std::int32_t Active;
};
static_assert(sizeof(FragmentRecord) == 3 * 4);

// Where an idle fragment waits.
inline constexpr float FragmentParkX = 1000.0f;
inline constexpr float FragmentParkY = 5000.0f;

// Groups of 30: spark group g belongs to path shot g and uses only its first
// 3 records; debris pools have 78 groups.
inline constexpr int FragmentGroupSize = 30;
inline constexpr int SparkCount = 200 * FragmentGroupSize;
inline constexpr int DebrisCount = 78 * FragmentGroupSize;

extern FragmentRecord Boss1SparkPool[SparkCount];
extern FragmentRecord Boss2SparkPool[SparkCount];
extern FragmentRecord Boss3SparkPool[SparkCount];
extern FragmentRecord SpareBoss1SparkPool[SparkCount];
extern FragmentRecord SpareBoss2SparkPool[SparkCount];

extern FragmentRecord Stage1DebrisPoolA[DebrisCount];
extern FragmentRecord Stage1DebrisPoolB[DebrisCount];
extern FragmentRecord Stage2DebrisPoolA[DebrisCount];
extern FragmentRecord Stage2DebrisPoolB[DebrisCount];
extern FragmentRecord Stage3DebrisPoolA[DebrisCount];
extern FragmentRecord Stage3DebrisPoolB[DebrisCount];
extern FragmentRecord SpareBoss1DebrisPoolA[DebrisCount];
extern FragmentRecord SpareBoss1DebrisPoolB[DebrisCount];
extern FragmentRecord SpareBoss2DebrisPoolA[DebrisCount];
extern FragmentRecord SpareBoss2DebrisPoolB[DebrisCount];
