#include "platform/common/screen_fit.h"

#include <algorithm>
#include <cstdint>

namespace plat {

namespace {

int CeilDiv(int a, int b) { return (a + b - 1) / b; }

// The screen pixel's centre, x + 1/2, in frame pixels, rounded down; the
// products are taken in 64 bits so no screen size overflows them.
int FramePixelOn(int screen, int start, int length, int frameLength) {
  const std::int64_t twice = 2 * static_cast<std::int64_t>(screen - start) + 1;
  if (twice < 0) return 0;
  const std::int64_t pixel = twice * frameLength / (2 * static_cast<std::int64_t>(length));
  return static_cast<int>(std::min<std::int64_t>(pixel, frameLength - 1));
}

}  // namespace

ScreenFit FitFrameToScreen(int frameWidth, int frameHeight, int screenWidth, int screenHeight) {
  ScreenFit fit;
  fit.frameWidth = frameWidth;
  fit.frameHeight = frameHeight;
  fit.width = frameWidth;
  fit.height = frameHeight;
  if (frameWidth <= 0 || frameHeight <= 0 || screenWidth <= 0 || screenHeight <= 0) return fit;
  const std::int64_t wide = static_cast<std::int64_t>(screenWidth) * frameHeight;
  const std::int64_t tall = static_cast<std::int64_t>(screenHeight) * frameWidth;
  // The side that runs out first fills the screen; the other keeps the
  // frame's shape, rounded to the nearest pixel (which still fits).
  if (wide <= tall) {
    fit.width = screenWidth;
    fit.height = static_cast<int>((wide + frameWidth / 2) / frameWidth);
  } else {
    fit.height = screenHeight;
    fit.width = static_cast<int>((tall + frameHeight / 2) / frameHeight);
  }
  fit.width = std::max(fit.width, 1);
  fit.height = std::max(fit.height, 1);
  fit.x = (screenWidth - fit.width) / 2;
  fit.y = (screenHeight - fit.height) / 2;
  fit.factor = std::max({1, CeilDiv(fit.width, frameWidth), CeilDiv(fit.height, frameHeight)});
  return fit;
}

bool FitIsWholePixels(const ScreenFit& fit) {
  return fit.width == fit.frameWidth * fit.factor && fit.height == fit.frameHeight * fit.factor;
}

void ScreenToFramePixel(const ScreenFit& fit, int* x, int* y) {
  if (fit.width <= 0 || fit.height <= 0 || fit.frameWidth <= 0 || fit.frameHeight <= 0) return;
  *x = FramePixelOn(*x, fit.x, fit.width, fit.frameWidth);
  *y = FramePixelOn(*y, fit.y, fit.height, fit.frameHeight);
}

}  // namespace plat
