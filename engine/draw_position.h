#pragma once

#include <cstdint>

// Far outside any screen, with room left to add a sprite's offsets or a
// cell's width without overflow.
inline constexpr std::int64_t FarOffScreen = std::int64_t{1} << 30;

// Sprites sit at whole pixels: a drawer truncates a float position toward
// zero (-0.6 is column 0, not -1). Values beyond the screen by more than a
// billion pixels, and NaN, which only bad data can hold, saturate instead of
// being undefined; nothing is drawn there either way.
inline int TruncateToPixel(float value) {
  constexpr float Far = static_cast<float>(FarOffScreen);
  if (!(value == value)) return static_cast<int>(-FarOffScreen);
  if (value >= Far) return static_cast<int>(FarOffScreen);
  if (value <= -Far) return static_cast<int>(-FarOffScreen);
  return static_cast<int>(value);
}

// Left edge of cell `frame` of a strip of cells `cellWidth` wide. A frame
// counter holding junk gives an edge far outside the strip (the blit then
// draws nothing) rather than an overflow.
inline int StripCellLeft(int frame, int cellWidth) {
  const std::int64_t left = static_cast<std::int64_t>(frame) * cellWidth;
  if (left > FarOffScreen) return static_cast<int>(FarOffScreen);
  if (left < -FarOffScreen) return static_cast<int>(-FarOffScreen);
  return static_cast<int>(left);
}
