#pragma once

#include <cstdint>
#include <vector>

// A floating-point RGBA picture. Colours are 0..255 per channel; alpha is
// coverage 0..1. When a picture is written out, every pixel is either fully
// opaque or pure black, because black is the colour key the game blits with.
namespace art {

struct Col {
  float r = 0, g = 0, b = 0;
};

constexpr Col Rgb(int r, int g, int b) {
  return {static_cast<float>(r), static_cast<float>(g), static_cast<float>(b)};
}
Col Mix(Col a, Col b, float t);
Col operator*(Col c, float k);
Col operator+(Col a, Col b);
// Keeps the hue, moves towards white (t > 0) or towards black (t < 0).
Col Tint(Col c, float t);

struct Pixel {
  float r = 0, g = 0, b = 0, a = 0;
};

// How partly covered pixels become opaque or transparent on export.
enum class Edge {
  kHard,    // coverage of one half or more is opaque: crisp sprite edges
  kDither,  // an ordered dither of the coverage: soft glows and fading smoke
};

class Canvas {
 public:
  Canvas(int width, int height);
  int width() const { return width_; }
  int height() const { return height_; }
  bool Inside(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }
  Pixel& At(int x, int y) { return pixels_[static_cast<std::size_t>(y) * width_ + x]; }
  const Pixel& At(int x, int y) const { return pixels_[static_cast<std::size_t>(y) * width_ + x]; }

  // Paints c with the given coverage over what is there.
  void Over(int x, int y, Col c, float alpha);
  // Adds light: brightens what is there and makes empty pixels glow in c.
  void Light(int x, int y, Col c, float amount);
  // Takes coverage away (holes torn into a wreck).
  void Erase(int x, int y, float amount);
  void FillOpaque(Col c);
  // Paints another canvas over this one at (dx, dy).
  void Paste(const Canvas& source, int dx, int dy);
  // Surrounds every opaque region with a one-pixel rim of c where the rim
  // would be transparent, so sprites stay readable over any background.
  void Rim(Col c, float threshold = 0.5f);

  Edge edge = Edge::kHard;

  // Row-major, top row first, 3 bytes (R, G, B) per pixel; transparent pixels
  // are exactly 0,0,0 and opaque ones have a channel of 16 or more so that a
  // 16-bit display does not turn them into the colour key.
  std::vector<std::uint8_t> ToRgb() const;
  bool OpaqueAt(int x, int y) const;

 private:
  int width_, height_;
  std::vector<Pixel> pixels_;
};

}  // namespace art
