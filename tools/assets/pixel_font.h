#pragma once

#include <string>

#include "tools/assets/canvas.h"

namespace art {

// Hand-drawn 5 x 7 pixel glyphs for the small digits and labels, where a
// font's anti-aliasing would smear at 10 pixels.
// Each glyph takes 6 columns (5 and a gap).
void PixelText(Canvas& canvas, const std::string& text, int x, int y, Col colour);

}  // namespace art
