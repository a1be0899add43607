#pragma once

// Where a full-screen frame goes on a screen of any size. The desktop keeps
// its mode, so the frame fills the largest rectangle of its own shape that the
// screen holds, centred, with black bars on the two other sides. To keep its
// pixels crisp it gets there in two steps: up by whole pixels to the smallest
// multiple that covers the rectangle, then down to the rectangle's exact size
// with linear filtering, which blends at most one screen pixel across any
// edge of the picture.
namespace plat {

struct ScreenFit {
  int frameWidth = 0;
  int frameHeight = 0;
  int x = 0;  // the frame's rectangle on the screen
  int y = 0;
  int width = 0;
  int height = 0;
  int factor = 1;  // the first step's whole-pixel scale
};

// A screen without a size, or a frame without one, gets the frame as it is.
ScreenFit FitFrameToScreen(int frameWidth, int frameHeight, int screenWidth, int screenHeight);

// Whether the first step alone gives the rectangle: it is the frame's size
// times the factor, and no filtering is left to do.
bool FitIsWholePixels(const ScreenFit& fit);

// Turns screen pixel (x, y) into the frame pixel shown there, the one whose
// area holds the screen pixel's centre; over the bars, the nearest one on the
// frame's edge.
void ScreenToFramePixel(const ScreenFit& fit, int* x, int* y);

}  // namespace plat
