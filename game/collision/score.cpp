#include "game/collision/score.h"

#include <cstdint>

#include "game/session/session_state.h"

// The sum is taken wide so that a score set from outside near the int limit
// still lands on the cap instead of overflowing.
void AddScore(int points) {
  std::int64_t sum = static_cast<std::int64_t>(Score) + points;
  if (sum > ScoreCap) sum = ScoreCap;
  Score = static_cast<int>(sum);
  if (Score > HighScore) HighScore = Score;
}
