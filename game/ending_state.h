#pragma once

#include <cstdint>

// The ending's ranking table, number text and curvers.

// Rewritten from the built-in table by every ranking draw; nothing is saved.
inline constexpr int RankingCount = 7;
extern int RankingScores[RankingCount];

// The score panel and the ranking format a number here before drawing it
// digit by digit.
inline constexpr int NumberTextSize = 32;
extern char NumberText[NumberTextSize];

struct EndingCurverRecord {
  float x;
  float y;
  float Angle;
  float Speed;
  std::int32_t Active;
};
static_assert(sizeof(EndingCurverRecord) == 5 * 4);

struct CurverMarkerRecord {
  std::int32_t x;
  std::int32_t y;
};
static_assert(sizeof(CurverMarkerRecord) == 2 * 4);

// Nothing activates a curver; the resets set up records 0-19 of each pool.
inline constexpr int EndingCurverCount = 30;
inline constexpr int EndingCurversReset = 20;
extern EndingCurverRecord EndingCurverPoolA[EndingCurverCount];
extern EndingCurverRecord EndingCurverPoolB[EndingCurverCount];
extern CurverMarkerRecord CurverTurnMarker;
