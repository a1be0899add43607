#include "game/ending/score_panel.h"

#include "engine/ox_draw.h"
#include "engine/ox_system.h"
#include "engine/state/callable.h"
#include "game/ending/ending_state.h"
#include "game/ending/number_digits.h"
#include "game/player/player_state.h"
#include "game/session/session_state.h"
#include "layouts/layout.h"
#include "projectiles/shared/asset_handles.h"

// The score's first digit (hundreds of millions) stands 20 pixels left of
// the field, outside the clip, and is never seen; it is drawn all the same.
// A negative stock is left out; its label is drawn either way.
void DrawScorePanel() {
  const int x0 = layout::X0;
  oxSystem::FormatNumber(NumberText, "%09d", Score);
  DrawBigDigits(9, x0 - 20, 20, 0);
  oxSystem::FormatNumber(NumberText, "%09d", HighScore);
  DrawSmallDigits(9, x0 + 160, 10, 6);
  if (PlayerStock >= 0) {
    oxSystem::FormatNumber(NumberText, "%03d", PlayerStock);
    DrawSmallDigits(3, x0 + 280, 10, 6);
  }
  oxDraw::Blt(x0 + 255, 6, ImgMymy, 200, 70, 224, 80);
}

REGISTER_CALLABLES(ScorePanel, CALLABLE(DrawScorePanel))
