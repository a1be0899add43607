#include "game/ending/ranking.h"

#include "engine/ox_draw.h"
#include "engine/ox_system.h"
#include "engine/state/callable.h"
#include "game/ending/ending_state.h"
#include "game/ending/number_digits.h"
#include "game/session/session_state.h"
#include "layouts/layout.h"
#include "projectiles/shared/asset_handles.h"

namespace {

constexpr int BuiltInRanking[RankingCount] = {100000000, 70000000, 30000000, 20000000, 1000000, 700000, 50000};

// The table is rebuilt on every call and nothing is kept: the high score
// (even when only the score reached the entry) takes the place of the first
// entry it reaches, the entries below are not moved down, so the replaced one
// disappears, and at most one row is the player's.
void FillRankingScores() {
  for (int i = 0; i < RankingCount; ++i) RankingScores[i] = BuiltInRanking[i];
  for (int i = 0; i < RankingCount; ++i) {
    if (HighScore >= RankingScores[i] || Score >= RankingScores[i]) {
      RankingScores[i] = HighScore;
      break;
    }
  }
}

}  // namespace

void DrawRanking() {
  FillRankingScores();
  const int x0 = layout::X0;
  const int top = layout::DY / 2;
  oxDraw::Blt(x0 - 20, 40 + top, ImgRanking1, 0, 0, 400, 100);
  for (int r = 0; r < RankingCount; ++r) {
    const int y = 165 + top + 40 * r;
    const int rank = r + 1;
    oxDraw::Blt(x0 + 10, y, ImgSuji09_2, 20 * rank, 0, 20 * rank + 20, 25);
    oxSystem::FormatNumber(NumberText, "%09d", RankingScores[r]);
    DrawBigDigits(9, x0 + 90, 20, y);
  }
}

REGISTER_CALLABLES(Ranking, CALLABLE(DrawRanking))
