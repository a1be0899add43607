#include "game/ending/number_digits.h"

#include "engine/ox_draw.h"
#include "game/ending/ending_state.h"
#include "projectiles/shared/asset_handles.h"

// A character that is not a digit (a minus sign) picks a cell outside the
// picture, and the blit draws nothing.

void DrawBigDigits(int count, int x, int step, int y) {
  for (int k = 0; k < count; ++k) {
    const int d = NumberText[k] - '0';
    oxDraw::Blt(x + step * k, y, ImgSuji09_2, 20 * d, 0, 20 * d + 20, 25);
  }
}

void DrawSmallDigits(int count, int x, int step, int y) {
  for (int k = 0; k < count; ++k) {
    const int d = NumberText[k] - '0';
    oxDraw::Blt(x + step * k, y, ImgMymy, 7 * d + 8, 70, 7 * d + 15, 80);
  }
}
