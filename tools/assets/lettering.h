#pragma once

#include <string>
#include <vector>

#include "tools/assets/shapes.h"

// Lettering for the title, panels and digits: text from the IPA fonts
// (through SDL2_ttf and fontconfig) turned into shapes the canvas can fill,
// bevel and outline like any other part of the art.
namespace art {

enum class Face { kGothic, kPropGothic, kMincho };

// Coverage 0..1 of rendered text, trimmed to its ink plus `pad` pixels.
struct Mask {
  int width = 0, height = 0;
  std::vector<float> coverage;
  float At(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return 0.0f;
    return coverage[static_cast<std::size_t>(y) * width + x];
  }
};

// Opens the fonts; false (with a message on stderr) when one is missing.
bool StartLettering();
void StopLettering();

Mask RenderText(const std::string& utf8, Face face, int pixelSize, bool bold, int pad = 8);

// Text as a shape placed with its mask's top-left at (x, y), scaled by
// (scaleX, scaleY) and slanted: the top leans right by `slant` times its height.
Shape TextShape(const Mask& mask, float x, float y, float scaleX = 1, float scaleY = 1,
                float slant = 0);
// The ink's size once placed with those scales.
float TextWidth(const Mask& mask, float scaleX = 1);

// Display lettering: a vertical gradient, a bevel and an outline.
struct TextStyle {
  Col top, bottom;
  Col outline = Rgb(20, 20, 32);
  float outlineWidth = 2;
  float slant = 0;
  bool bold = true;
  Face face = Face::kPropGothic;
};
// Draws text whose ink is `height` tall, centred on cx, its ink's top at
// `top`; it is squeezed to maxWidth when wider. Returns the ink's width.
float DrawLettering(Canvas& canvas, const std::string& text, float cx, float top, float height,
                    const TextStyle& style, float maxWidth = 0);

}  // namespace art
