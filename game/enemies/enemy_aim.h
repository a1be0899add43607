#pragma once

#include <cmath>

// Heading from a shot's position to its target, as every aimed enemy shot
// takes it: the arc tangent of the single-precision quotient in double,
// rounded to float, turned by pi to the left half and straight up; never
// normalised. A target straight below gives pi/2, straight above or on the
// spot 3pi/2, straight left pi.
inline float HeadingToward(float fromX, float fromY, float toX, float toY) {
  constexpr double Pi = 3.14159265358979323846;
  const float dx = toX - fromX;
  const float dy = toY - fromY;
  float heading = dx == 0.0f ? static_cast<float>(Pi / 2.0)
                             : static_cast<float>(std::atan(static_cast<double>(dy / dx)));
  if (dx < 0.0f || (dx == 0.0f && dy <= 0.0f)) heading += static_cast<float>(Pi);
  return heading;
}
