#pragma once

// The only way the score changes during play. Score stops at 999,999,999 and
// HighScore follows it upwards in the same call.
inline constexpr int ScoreCap = 999'999'999;

void AddScore(int points);
