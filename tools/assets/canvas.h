#pragma once

#include <cstdint>
#include <functional>
#include <vector>

// A floating-point RGBA picture and the few ways the art is put onto it.
// Colours are 0..255 per channel; alpha is coverage 0..1. When a picture is
// written out, every pixel is either fully opaque or pure black, because
// black is the colour key the game blits with.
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

struct Pt {
  float x = 0, y = 0;
};

struct Box {
  float x0, y0, x1, y1;
};

// A shape is a signed distance (negative inside, in pixels) and a box that
// holds everything within one pixel of it.
struct Shape {
  std::function<float(float, float)> sdf;
  Box box;
};

Shape Circle(float cx, float cy, float r);
Shape Ellipse(float cx, float cy, float rx, float ry);
Shape Rect(float x0, float y0, float x1, float y1, float radius = 0);
Shape Capsule(float x0, float y0, float x1, float y1, float r);
Shape Poly(std::vector<Pt> points);
// A polygon symmetric about x = axis, given by its left side from one end to
// the other.
Shape Mirrored(const std::vector<Pt>& leftSide, float axis);
Shape Union(const Shape& a, const Shape& b);
Shape Cut(const Shape& a, const Shape& b);
Shape Intersect(const Shape& a, const Shape& b);
Shape Grow(const Shape& a, float amount);
Shape Rotated(const Shape& a, float cx, float cy, float angle);
Shape Moved(const Shape& a, float dx, float dy);

Pt Rotate(Pt p, Pt centre, float angle);

// What a shader sees at one pixel: its centre, the distance to the shape's
// edge and the outward normal there.
struct Sample {
  float x, y, d, nx, ny;
};
using Shader = std::function<Col(const Sample&)>;

void Fill(Canvas& canvas, const Shape& shape, const Shader& shader, float alpha = 1.0f);
void Fill(Canvas& canvas, const Shape& shape, Col colour, float alpha = 1.0f);
// A band of the given width just outside the shape's edge.
void Stroke(Canvas& canvas, const Shape& shape, float width, Col colour);
// A radial light: strength at the centre, falling to 0 at radius.
void Glow(Canvas& canvas, float cx, float cy, float radius, Col colour, float strength,
          float falloff = 2.0f);
void GlowEllipse(Canvas& canvas, float cx, float cy, float rx, float ry, Col colour,
                 float strength, float falloff = 2.0f);

// Lit metal plating: a bevel along the edge, bright where the edge faces the
// light (from the upper left), darker where it faces away.
Col Metal(Col base, const Sample& s, float bevel = 3.0f);
// A shader that is plain Metal over a fixed colour.
Shader MetalShader(Col base, float bevel = 3.0f);
// A glass dome: dark rim, light centre, a highlight towards the upper left.
Shader GlassShader(Col base, float cx, float cy, float radius);

}  // namespace art
