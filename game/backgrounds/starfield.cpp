#include "game/backgrounds/starfield.h"

#include <cstdint>

#include "engine/ox_draw.h"
#include "engine/ox_system.h"
#include "engine/random.h"
#include "game/backgrounds/background_state.h"
#include "layouts/layout.h"
#include "projectiles/core/shot_algorithms.h"
#include "projectiles/shared/asset_handles.h"

namespace {

// Each colour is a 3 x 10 cell of the score band picture.
constexpr int StarCellLeft = 139;
constexpr int StarCellWidth = 3;
constexpr int StarCellTop = 70;
constexpr int StarCellBottom = 80;

// The restart's x range is 640 in every layout, so on a narrower screen part
// of the stars start outside the play field.
constexpr int RestartWidth = 640;
constexpr int RestartHeight = 50;

// A colour far outside 0..6 (none is ever given) picks a cell outside the
// picture, which draws nothing; its left edge is held where the int holds it.
void DrawStar(const StarRecord& star) {
  std::int64_t left = StarCellLeft + std::int64_t{StarCellWidth} * star.Colour;
  if (left > ScreenPixelLimit) left = ScreenPixelLimit;
  if (left < -ScreenPixelLimit) left = -ScreenPixelLimit;
  const int l = static_cast<int>(left);
  oxDraw::Blt(ScreenPixel(star.x), ScreenPixel(star.y), ImgMymy, l, StarCellTop, l + StarCellWidth,
              StarCellBottom);
}

// Four random numbers in this order: colour, x, y, speed. A range of 0 would
// divide by zero; such a star falls at the base speed, and the number is
// still drawn so the sequence stays the same.
void RestartStar(StarRecord& star, int range, int base) {
  star.Colour = NextRandom() % 7;
  star.x = static_cast<float>(NextRandom() % RestartWidth);
  star.y = static_cast<float>(-(NextRandom() % RestartHeight));
  const int spread = NextRandom();
  const std::int64_t speed = std::int64_t{range != 0 ? spread % range : 0} + base;
  star.vy = static_cast<float>(speed);
}

}  // namespace

void DrawStarfield(int range, int base) {
  const float bottom = static_cast<float>(layout::H);
  for (StarRecord& star : StarPool) {
    DrawStar(star);
    star.y += star.vy * FrameDelta;
    star.x += star.vx * FrameDelta;
    star.vx = 0.0f;
    if (star.y > bottom) RestartStar(star, range, base);
  }
}
