#pragma once

#include <functional>
#include <vector>

#include "tools/assets/canvas.h"

// Shapes as signed distance functions, and the ways they are painted: filled
// through a shader, stroked, lit.
namespace art {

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
